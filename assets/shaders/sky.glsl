// The sky's gradient, with wisps of high cloud that close into a ragged ceiling as the cover grows.
#include "common.glsl"

vary vec3 vRay;

#ifdef VERTEX
void main() {
    vRay = aPosition;
    gl_Position = (viewProjection * vec4(aPosition, 0.)).xyww;
}
#else
uniform sampler2D waves;
uniform vec4 _CloudColor;
uniform float cover;

void main() {
    vec3 direction = normalize(vRay);
    float overcast = smoothstep(.25, .9, cover);
    vec2 stretch = mix(vec2(.045, .13), vec2(.11, .14), overcast);
    float wisps = texture(waves, direction.xz / (abs(direction.y) + .12) * stretch + time * vec2(.0012, .0004)).b;

    vec3 fair = cloudLit * .85 + sunGlow * lobe(dot(direction, toSun), 6.);
    vec3 stormy = mix(linear(_CloudColor.rgb) * 1.15, cloudShade * .6, smoothstep(.36, .66, wisps));
    float amount = smoothstep(.5 - overcast * .6, .8 - overcast * .5, wisps) * min(cover * 2.2, .9);
    vec3 color = mix(sky(direction), mix(fair, stormy, overcast), amount * smoothstep(.04, .24, direction.y));
    pixel = develop(color);
    pixel.rgb += dither();
}
#endif
