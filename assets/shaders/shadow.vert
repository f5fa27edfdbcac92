// Depth only, from the sun's point of view.
layout(location = 0) in vec3 aPosition;

uniform mat4 uWorld;
uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * uWorld * vec4(aPosition, 1.0);
}
