// The four kinds of chip stand side by side in one picture; each instance names its own.
VARYING vec2 uv;
VARYING vec4 tint;
VARYING float sheen;

void MAIN()
{
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    uv = UV0 + INSTANCE_DATA.xy;
    tint = COLOR * INSTANCE_COLOR;
    sheen = 0.0;
}
