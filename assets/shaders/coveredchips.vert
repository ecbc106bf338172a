// A piece of a column of covered chips, one chip high and stretched over all of them: the instance's
// height is their number, as long as the model itself is not scaled. The tint says how far up a point
// lies, then how each chip is lit and turned, which is the same all over.
VARYING vec2 face;
VARYING float level;
VARYING vec3 lightAndTurn;
// The instance's data: the kinds of the chips, eight to a number, and the level that the piece starts at.
VARYING vec4 kinds;

void MAIN()
{
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    face = UV0;
    // Just short of the top, so that the top edge belongs to the last chip.
    level = COLOR.r * (length(INSTANCE_MODEL_MATRIX[1].xyz) - 0.001);
    lightAndTurn = COLOR.gba;
    kinds = INSTANCE_DATA;
}
