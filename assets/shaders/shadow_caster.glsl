#include "common.glsl"

#ifdef VERTEX
void main() { gl_Position = toShadow * vec4(worldPosition(), 1.); }
#else
void main() {}
#endif
