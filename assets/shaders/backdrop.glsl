// A studio wall: the sky's middle colour in the centre of the picture, falling off to the zenith's.
#include "common.glsl"

vary vec3 vClip;

#ifdef VERTEX
void main() {
    gl_Position = (viewProjection * vec4(aPosition, 0.)).xyww;
    vClip = gl_Position.xyw;
}
#else
void main() {
    float fromCenter = length(vClip.xy / vClip.z * vec2(.9, .8) - vec2(0., .1));
    pixel = develop(mix(midSky, zenith, smoothstep(0., 1.35, fromCenter)));
    pixel.rgb += dither();
}
#endif
