// The tank's barrel: lit dark steel.
subshader demo_tank_barrel StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_steel.tga";
}
