// The sky box: unlit, its faces the sky's light blue, seen from inside.
subshader demo_skybox StandardMesh/Default
{
	lighting false;
	texture "texture/sky/demo_sky_front.tga";
	twosided true;
}
