// The crate: lit, a warm wood colour, drawn from both sides so an open lid would show its inside.
subshader demo_crate StandardMesh/Default
{
	lighting true;
	materialDiffuse 0.62 0.45 0.25 ;
	twosided true;
}
