// All light is worked out here, for each vertex, so that a pixel costs one texture lookup.
VARYING vec2 uv;
VARYING vec4 tint;
VARYING float sheen;

const vec3 keyDirection = vec3(-0.33, 0.66, 0.675);
const vec3 keyLight = vec3(0.62, 0.57, 0.5);
const vec3 skyLight = vec3(0.54, 0.51, 0.5);
const vec3 groundLight = vec3(0.42, 0.36, 0.36);

void MAIN()
{
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    uv = UV0;
    tint = COLOR;
    sheen = 0.0;

    // A surface without a normal has its light painted on.
    if (dot(NORMAL, NORMAL) > 0.25) {
        vec3 normal = normalize(mat3(MODEL_MATRIX) * NORMAL);
        vec3 toEye = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);
        float key = clamp(dot(normal, keyDirection) * 0.8 + 0.2, 0.0, 1.0);
        float highlight = pow(max(dot(normal, normalize(keyDirection + toEye)), 0.0), 18.0);
        float rim = pow(1.0 - max(dot(normal, toEye), 0.0), 3.0) * max(normal.y + 0.5, 0.0);
        tint = vec4(COLOR.rgb * (mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + keyLight * key), 1.0);
        sheen = 0.62 * highlight * COLOR.a + 0.24 * rim;
    }
}
