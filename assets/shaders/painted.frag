VARYING vec3 uvAndLight;

void MAIN()
{
    FRAGCOLOR = vec4(texture(picture, uvAndLight.xy).rgb * uvAndLight.z, 1.0);
}
