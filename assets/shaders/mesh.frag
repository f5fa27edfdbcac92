// Stylised low-poly lighting: softened Lambert, a touch of specular, point lights, shadows, fog.
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightSpace;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColour;
uniform vec3 uEmissive;
uniform float uLit;
uniform vec3 uAmbient;
uniform vec3 uSunToLight;
uniform vec3 uSunColour;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform int uPointLightCount;
uniform vec4 uPointLights[8];       // position xyz, range w
uniform vec3 uPointLightColours[8]; // colour times intensity
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFogRange;             // start, end; end <= start turns fog off

out vec4 fragColour;

float SunVisibility(float facing) {
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float bias = 0.0015;
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z - bias));
        }
    }
    // Faces turned away from the sun are as dark as shadowed ones, so the two meet without a seam.
    return min(lit / 9.0, smoothstep(-0.05, 0.15, facing));
}

void main() {
    vec4 base = uColour * texture(uTexture, vUv);
    vec3 colour = base.rgb;
    if (uLit > 0.5) {
        vec3 n = normalize(vNormal);
        float facing = dot(n, uSunToLight);
        float halfLambert = facing * 0.5 + 0.5;
        float diffuse = mix(max(facing, 0.0), halfLambert * halfLambert, 0.4);
        float visibility = 1.0 - uShadowStrength * (1.0 - SunVisibility(facing));
        vec3 toCamera = normalize(uCameraPosition - vWorldPosition);
        float specular = pow(max(dot(n, normalize(uSunToLight + toCamera)), 0.0), 32.0) * 0.2 * step(0.0, facing);
        vec3 light = uAmbient + uSunColour * diffuse * visibility;
        for (int i = 0; i < 8; ++i) {
            if (i >= uPointLightCount) {
                break;
            }
            vec3 toLight = uPointLights[i].xyz - vWorldPosition;
            float d = length(toLight);
            float falloff = clamp(1.0 - (d * d) / (uPointLights[i].w * uPointLights[i].w), 0.0, 1.0);
            light += uPointLightColours[i] * falloff * falloff * max(dot(n, toLight / max(d, 1e-4)), 0.0);
        }
        colour = colour * light + uSunColour * specular * visibility;
    }
    colour += uEmissive;
    if (uFogRange.y > uFogRange.x) {
        float fog = clamp((uFogRange.y - length(uCameraPosition - vWorldPosition)) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        colour = mix(uFogColour, colour, fog);
    }
    fragColour = vec4(colour, base.a);
}
