// The four kinds of chip stand side by side in one picture; each instance names its own.
VARYING vec3 uvAndLight;

void MAIN()
{
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    uvAndLight = vec3(UV0 + INSTANCE_DATA.xy, COLOR.r);
}
