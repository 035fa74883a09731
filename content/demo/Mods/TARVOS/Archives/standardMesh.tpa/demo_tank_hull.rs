// The tank's hull: lit olive armour.
subshader demo_tank_hull StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_olive.tga";
}
