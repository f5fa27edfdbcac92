// Loose quads: lines, sprites and particles in the world, and the whole UI on screen.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;

uniform mat4 uViewProjection;

out vec3 vPosition;
out vec2 vUv;
out vec4 vColour;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
