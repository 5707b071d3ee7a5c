// Every plate, picture and letter of the interface. Colours are premultiplied.
uniform vec2 screenSize;
uniform float atlasSide;

#ifdef VERTEX
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;

void main() {
    uv = texel / atlasSide;
    tint = color;
    gl_Position = vec4(pixel / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
out vec4 shown;

void main() {
    shown = texture(atlas, uv) * tint;
}
#endif
