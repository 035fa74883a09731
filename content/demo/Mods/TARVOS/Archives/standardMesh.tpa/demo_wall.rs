// The wall: lit grey concrete.
subshader demo_wall StandardMesh/Default
{
	lighting true;
	materialDiffuse 0.55 0.55 0.52 ;
}
