// The bunker: lit dark concrete with a little shine.
subshader demo_bunker StandardMesh/Default
{
	lighting true;
	lightingSpecular true;
	materialDiffuse 0.4 0.42 0.38 ;
	materialSpecular 0.2 0.2 0.2 ;
	materialSpecularPower 8;
}
