// The level's water: the terrain's water shader (two colour layers, and a specular pass where the renderer can),
// which the water of a terrain looks up beside the terrain's height map.
subshader Water PatchTerrain/Water
{
}
