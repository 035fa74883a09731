// The jeep's wheels: lit dark rubber.
subshader demo_jeep_wheel StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_rubber.tga";
}
