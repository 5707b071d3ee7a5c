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
    vec2 ceiling = direction.xz / (abs(direction.y) + .12);
    float wisps = texture(waves, ceiling * mix(vec2(.045, .13), vec2(.11, .14), overcast) + time * vec2(.0012, .0004)).b;
    // Overhead the wisps are too broad to show, so smaller flecks take over: a climb then has something to pass.
    float flecks = texture(waves, mat2(.8, .6, -.6, .8) * ceiling * vec2(.42, .62) + time * vec2(.006, .002)).b;
    float overhead = smoothstep(.18, .55, direction.y);

    vec3 fair = cloudLit * .85 + sunGlow * lobe(dot(direction, toSun), 6.);
    float depth = smoothstep(.36, .62, mix(wisps, flecks, .2 + overhead * .3));
    vec3 stormy = mix(mix(linear(_CloudColor.rgb), cloudLit, .45), cloudShade * .6, depth);
    float amount = smoothstep(.5 - overcast * .6, .8 - overcast * .5, wisps) * min(cover * 2.2, .9);
    amount = max(amount, smoothstep(.5, .74, flecks * .7 + wisps * .3) * overhead * min(.4 + cover, .7));
    vec3 color = mix(sky(direction), mix(fair, stormy, overcast), amount * smoothstep(.04, .24, direction.y));
    pixel = develop(color);
    pixel.rgb += dither();
}
#endif
