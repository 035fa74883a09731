// The knife: lit bright steel.
subshader demo_knife StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_bright.tga";
}
