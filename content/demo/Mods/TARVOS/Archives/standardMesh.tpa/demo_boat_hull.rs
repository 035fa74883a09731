// The boat's hull: lit grey paint.
subshader demo_boat_hull StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_grey.tga";
}
