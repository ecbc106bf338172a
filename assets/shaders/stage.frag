VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec3 sheen;

void MAIN()
{
    FRAGCOLOR = texture(picture, uv) * tint + vec4(sheen, 0.0);
}
