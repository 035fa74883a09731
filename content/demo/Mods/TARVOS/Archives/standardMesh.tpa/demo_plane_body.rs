// The aircraft's body: lit light grey paint.
subshader demo_plane_body StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_light.tga";
}
