// Lit and unlit meshes.  The version line and precision defaults are prepended at load time.
// Lighting is worked out per vertex: on flat-shaded low-poly faces that is exact for the sun and looks
// the same for point lights and fog, and it keeps software rendering fast.  Only the shadow map and
// the texture are sampled per pixel.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance.
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;
layout(location = 7) in vec3 aNormal0;
layout(location = 8) in vec3 aNormal1;
layout(location = 9) in vec3 aNormal2;
layout(location = 10) in vec4 aColour;
layout(location = 11) in vec4 aEmissiveLit; // emissive rgb, lit flag

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform; // scale xy, offset zw
uniform float uShadowNormalOffset;
uniform vec3 uAmbient;
uniform vec3 uSunToLight;
uniform vec3 uSunColour;
uniform int uPointLightCount;
uniform vec4 uPointLights[8];       // position xyz, range w
uniform vec3 uPointLightColours[8]; // colour times intensity
uniform vec3 uCameraPosition;
uniform vec2 uFogRange;             // start, end; end <= start turns fog off

out vec2 vUv;
out vec3 vLightSpace;
out vec4 vColour;
out vec3 vEmissive;
out vec3 vLight;       // ambient and point lights, or 1 for unlit
out vec2 vSun;         // diffuse and specular factors of the sun before shadowing
out float vSunFacing;  // 0 on faces turned away from the sun, which count as shadowed
out float vFog;        // 1: no fog

void main() {
    mat4 world = mat4(aWorld0, aWorld1, aWorld2, aWorld3);
    vec4 position = world * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(aNormal0, aNormal1, aNormal2) * aNormal);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColour = aColour;
    vEmissive = aEmissiveLit.rgb;
    // Sampling the shadow map a little off the surface keeps lit faces free of acne.
    vLightSpace = (uLightViewProjection * vec4(position.xyz + n * uShadowNormalOffset, 1.0)).xyz;

    float facing = dot(n, uSunToLight);
    float halfLambert = facing * 0.5 + 0.5;
    vec3 toCamera = normalize(uCameraPosition - position.xyz);
    float specular = pow(max(dot(n, normalize(uSunToLight + toCamera)), 0.0), 32.0) * 0.2 * step(0.0, facing);
    vSun = vec2(mix(max(facing, 0.0), halfLambert * halfLambert, 0.4), specular);
    vSunFacing = smoothstep(-0.05, 0.15, facing);
    vec3 light = uAmbient;
    for (int i = 0; i < 8; ++i) {
        if (i >= uPointLightCount) {
            break;
        }
        vec3 toLight = uPointLights[i].xyz - position.xyz;
        float d = length(toLight);
        float falloff = clamp(1.0 - (d * d) / (uPointLights[i].w * uPointLights[i].w), 0.0, 1.0);
        light += uPointLightColours[i] * falloff * falloff * max(dot(n, toLight / max(d, 1e-4)), 0.0);
    }
    bool lit = aEmissiveLit.a > 0.5;
    vLight = lit ? light : vec3(1.0);
    vSun = lit ? vSun : vec2(0.0);

    vFog = 1.0;
    if (uFogRange.y > uFogRange.x) {
        vFog = clamp((uFogRange.y - length(uCameraPosition - position.xyz)) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    }
    gl_Position = uViewProjection * position;
}
