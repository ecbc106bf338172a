// A piece of a column of covered chips, one chip high and stretched over all of them. The red of the
// tint says how far up a point lies, and the instance's data which kinds the chips are.
VARYING vec2 face;
VARYING float level;
VARYING vec4 kinds;

void MAIN()
{
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    face = UV0;
    // Just short of the top, so that the top edge belongs to the last chip.
    level = COLOR.r * (length(INSTANCE_MODEL_MATRIX[1].xyz) - 0.001);
    kinds = INSTANCE_DATA;
}
