// The jeep's body: lit olive paint.
subshader demo_jeep_body StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_paint_olive.tga";
}
