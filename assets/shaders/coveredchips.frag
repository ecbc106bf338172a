// Draws each chip of a piece of a column as the top chip's edge is drawn: its own kind, turned by one
// side for each level, with the light rising over its edge.
VARYING vec2 face;
VARYING float level;
// The light at the foot and at the top of an edge, and the share of a turn from one level to the next.
VARYING vec3 lightAndTurn;
// Eight kinds to a number in x, y and z, and in w the level that the piece starts at.
VARYING vec4 kinds;

void MAIN()
{
    float chip = floor(level);
    // Two bits each.
    float packed = round(chip < 8.0 ? kinds.x : (chip < 16.0 ? kinds.y : kinds.z));
    float kind = mod(floor(packed / exp2(2.0 * mod(chip, 8.0))), 4.0);

    float turn = (kinds.w + chip) * lightAndTurn.z * 6.2831853;
    vec2 centred = face - 0.5;
    vec2 turned = vec2(cos(turn) * centred.x - sin(turn) * centred.y, sin(turn) * centred.x + cos(turn) * centred.y);
    vec2 uv = vec2((turned.x + 0.5 + kind) / 4.0, turned.y + 0.5);
    FRAGCOLOR = vec4(texture(picture, uv).rgb * mix(lightAndTurn.x, lightAndTurn.y, level - chip), 1.0);
}
