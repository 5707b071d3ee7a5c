// The colour of the air. The fog is the sky at the horizon in the same direction, so the two cannot show a seam.

vec3 haze(vec3 direction) { return horizon + sunGlow * lobe(dot(direction, toSun), 9.); }

vec3 sky(vec3 direction) {
    float up = max(direction.y, 0.);
    vec3 color = mix(mix(midSky, horizon, lobe(1. - up, 9.)), zenith, smoothstep(.03, .55, up));
    return color + sunGlow * lobe(dot(direction, toSun), 9. + up * 30.);
}

// How much of something this far away the fog hides.
float fog(float range) { return 1. - exp(-sq(range * fogDensity)); }

// The same for land and sea, which the haze swallows whole before the range at which they stop being drawn.
float groundFog(float range) { return mix(fog(range), 1., smoothstep(4400., 7200., range)); }
