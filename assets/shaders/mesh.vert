// Lit and unlit meshes.  The version line and precision defaults are prepended at load time.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;

uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform; // scale xy, offset zw
uniform float uShadowNormalOffset;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightSpace;

void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vWorldPosition = world.xyz;
    vNormal = normal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    // Sampling the shadow map a little off the surface keeps lit faces free of acne.
    vLightSpace = uLightViewProjection * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
