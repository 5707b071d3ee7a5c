// Every particle, trail and glow. Colours are premultiplied, so fire that adds light and smoke that hides what is
// behind it share one draw call. The atlas holds the blend from edge to core colour in red and the coverage in green.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aCore;
layout(location = 3) in vec4 aEdge;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vCore;
out vec4 vEdge;

void main() {
    vUv = aUv;
    vCore = aCore;
    vEdge = aEdge;
    gl_Position = viewProjection * vec4(aPosition, 1.);
}
#else
in vec2 vUv;
in vec4 vCore;
in vec4 vEdge;
uniform sampler2D shapes;
out vec4 pixel;

void main() {
    vec2 shape = texture(shapes, vUv).rg;
    pixel = mix(vEdge, vCore, shape.r) * shape.g;
}
#endif
