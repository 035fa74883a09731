// The rifle: lit dark wood.
subshader demo_rifle StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_wood.tga";
}
