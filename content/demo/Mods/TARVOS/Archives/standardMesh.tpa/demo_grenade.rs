// The hand grenade: lit olive.
subshader demo_grenade StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_olive.tga";
}
