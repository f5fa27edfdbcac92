// Depth only, from the sun's point of view.
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aWorld0;
layout(location = 4) in vec4 aWorld1;
layout(location = 5) in vec4 aWorld2;
layout(location = 6) in vec4 aWorld3;

uniform mat4 uLightViewProjection;

void main() {
    gl_Position = uLightViewProjection * mat4(aWorld0, aWorld1, aWorld2, aWorld3) * vec4(aPosition, 1.0);
}
