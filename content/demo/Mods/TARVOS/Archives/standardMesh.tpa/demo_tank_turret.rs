// The tank's turret: lit olive armour.
subshader demo_tank_turret StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_olive.tga";
}
