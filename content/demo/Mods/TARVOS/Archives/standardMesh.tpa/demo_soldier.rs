// The soldier's body: lit olive drab cloth. Skinned on the device, it takes the light of its skinning program
// (the sun and the ambient colour) on its texture; without a shader of its own it drew with the placeholder
// shader of names nobody supplies, black under the skinning program.
subshader demo_soldier StandardMesh/Default
{
	lighting true;
	materialDiffuse 1 1 1 ;
	texture "texture/demo_soldier.tga";
}
