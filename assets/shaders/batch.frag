in vec3 vPosition;
in vec2 vUv;
in vec4 vColour;

uniform sampler2D uTexture;
uniform float uAlphaOnly;   // 1: the texture is a glyph coverage mask in its red channel
uniform float uAdditive;    // 1: fog fades the quad out instead of tinting it
uniform vec3 uCameraPosition;
uniform vec3 uFogColour;
uniform vec2 uFogRange;     // start, end; end <= start turns fog off

out vec4 fragColour;

void main() {
    vec4 texel = texture(uTexture, vUv);
    vec4 colour = uAlphaOnly > 0.5 ? vec4(vColour.rgb, vColour.a * texel.r) : vColour * texel;
    if (uFogRange.y > uFogRange.x) {
        float fog = clamp((uFogRange.y - length(uCameraPosition - vPosition)) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        if (uAdditive > 0.5) {
            colour.a *= fog;
        } else {
            colour.rgb = mix(uFogColour, colour.rgb, fog);
        }
    }
    fragColour = colour;
}
