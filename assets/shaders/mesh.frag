// Stylised low-poly shading: per-vertex light, per-pixel soft sun shadow, fog.  Every sample is
// skipped where the pixel cannot use it: untextured meshes read no texture, and faces that get no
// shadow (or turn away from the sun) read no shadow map.
in vec2 vUv;
in vec3 vLightSpace;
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
uniform float uTextured;       // 0: the texture is plain white, not worth reading
uniform vec2 uShadowTexel;     // one shadow map texel in map coordinates
uniform float uSoftShadows;    // 0: one hardware-filtered tap (a moving camera's frames)
uniform vec3 uFogColour;

out vec4 fragColour;

// Four hardware-filtered (2x2) taps spread over about three texels: a soft edge in place of a
// hard, stair-stepped one.  Where the first two agree the pixel is well inside light or shadow
// and the other two are not needed.  Frames of a moving camera take one tap: they are drawn in
// full every time, and motion hides the harder edge.
float SunVisibility(vec3 p) {
    float z = p.z - 0.0015;
    if (uSoftShadows < 0.5) {
        return texture(uShadowMap, vec3(p.xy, z));
    }
    vec2 a = uShadowTexel * vec2(0.9, 0.35);
    vec2 b = uShadowTexel * vec2(-0.35, 0.9);
    float sum = texture(uShadowMap, vec3(p.xy + a, z)) + texture(uShadowMap, vec3(p.xy - a, z));
    if (sum == 0.0 || sum == 2.0) {
        return sum * 0.5;
    }
    sum += texture(uShadowMap, vec3(p.xy + b, z)) + texture(uShadowMap, vec3(p.xy - b, z));
    return sum * 0.25;
}

void main() {
    vec4 base = vColour;
    if (uTextured > 0.5) {
        base *= texture(uTexture, vUv);
    }
    float lit = vSunFacing;
    if (uShadowStrength > 0.0 && lit > 0.0) {
        vec3 p = vLightSpace * 0.5 + 0.5; // the sun's projection is orthographic: w is 1
        // Outside the map nothing is known about shadows: count it as lit.
        if (all(greaterThanEqual(p, vec3(0.0))) && all(lessThanEqual(p, vec3(1.0)))) {
            lit = min(SunVisibility(p), lit);
        }
    }
    float visibility = 1.0 - uShadowStrength * (1.0 - lit);
    vec3 colour = base.rgb * (vLight + uSunColour * (vSun.x * visibility)) + uSunColour * (vSun.y * visibility);
    colour = mix(uFogColour, colour + vEmissive, vFog);
    fragColour = vec4(colour, base.a);
}
