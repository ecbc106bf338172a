// For what covers most of the screen and has its light painted on: the fewest values to interpolate.
VARYING vec3 uvAndLight;

void MAIN()
{
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    uvAndLight = vec3(UV0, COLOR.r);
}
