// The flag pole: lit bright steel.
subshader demo_flagpole StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_bright.tga";
}
