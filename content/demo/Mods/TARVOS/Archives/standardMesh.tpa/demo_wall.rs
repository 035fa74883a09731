// The wall: lit sandstone blocks (a DDS with mip-maps).
subshader demo_wall StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_wall.dds";
}
