// Stylised low-poly shading: per-vertex light, per-pixel sun shadow (hardware 2x2 PCF), fog.
in vec2 vUv;
in vec4 vLightSpace;
in vec4 vColour;
in vec3 vEmissive;
in vec3 vLight;
in vec2 vSun;
in float vSunFacing;
in float vFog;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uSunColour;
uniform float uShadowStrength; // 0 when this draw receives no shadow
uniform vec3 uFogColour;

out vec4 fragColour;

void main() {
    vec4 base = vColour * texture(uTexture, vUv);
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    // Outside the map nothing is known about shadows: count it as lit.
    vec3 inside = step(vec3(0.0), p) * step(p, vec3(1.0));
    float sampled = texture(uShadowMap, vec3(p.xy, p.z - 0.0015));
    float shadow = mix(1.0, sampled, inside.x * inside.y * inside.z);
    float visibility = 1.0 - uShadowStrength * (1.0 - min(shadow, vSunFacing));
    vec3 colour = base.rgb * (vLight + uSunColour * (vSun.x * visibility)) + uSunColour * (vSun.y * visibility);
    colour = mix(uFogColour, colour + vEmissive, vFog);
    fragColour = vec4(colour, base.a);
}
