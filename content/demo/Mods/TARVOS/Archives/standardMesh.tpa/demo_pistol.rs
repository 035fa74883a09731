// The pistol: lit dark steel.
subshader demo_pistol StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_steel.tga";
}
