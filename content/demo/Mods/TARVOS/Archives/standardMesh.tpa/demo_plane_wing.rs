// The aircraft's wings: lit grey paint.
subshader demo_plane_wing StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_grey.tga";
}
