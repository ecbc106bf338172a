VARYING vec2 uv;
VARYING vec4 tint;
VARYING float sheen;

void MAIN()
{
    FRAGCOLOR = texture(picture, uv) * tint + sheen * vec4(1.0, 0.84, 0.62, 0.0);
}
