// SPDX-License-Identifier: MIT
// The view's OpenGL frame in WebGL 2: the window's fixed-function lighting (one point light
// fixed to the eye, local viewer, colour tracking, the materials' specular) done per vertex in
// a shader, depth test, back-face culling, the gas columns' blending, and the lines and points
// styles drawn as polygon mode draws them: the outlines and corners of front faces only. The
// light's values, and where each value lies in the draws and vertex streams, come from the
// program's frame layout (frameLayout()). The faces style's background is shown by the
// compositor behind the canvas (backdrop.js) unless a picture of the view is asked for.
'use strict';
(function (KS) {
  // The light of the window's frame as GLSL constants, in eye coordinates.
  function lightConstants(light) {
    const vec3 = (v) => `vec3(${v.slice(0, 3).map((x) => x.toPrecision(9)).join(', ')})`;
    return `const vec3 LightPosition = ${vec3(light.position)};
const vec3 LightAmbient = ${vec3(light.ambient)};
const vec3 LightDiffuse = ${vec3(light.diffuse)};
const vec3 LightSpecular = ${vec3(light.specular)};
const vec3 SceneAmbient = ${vec3(light.sceneAmbient)};
`;
  }

  // The projection is orthographic, w is 1 at every vertex: interpolated straight across the
  // screen, the colours come out as perspective-correct interpolation gives them (within a
  // level), without its division per pixel, which a software rasteriser pays for.
  const SCREEN_LINEAR = 'NV_shader_noperspective_interpolation';

  const VERTEX_SHADER = `#version 300 es
// HEADER
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aSpecular; // rgb, then the shininess
#ifdef OUTLINE
layout(location = 4) in vec3 aCornerA;
layout(location = 5) in vec3 aCornerB;
layout(location = 6) in vec3 aCornerC;
#endif
uniform mat4 uModelViewProjection;
uniform mat4 uModelView;
uniform mat3 uNormals;
// Opaque faces leave the alpha alone: they cover what is behind them.
#ifdef OPAQUE
INTERPOLATION out vec3 vColour;
#else
INTERPOLATION out vec4 vColour;
#endif

// LIGHT

vec2 Window(vec3 p) {
  vec4 c = uModelViewProjection * vec4(p, 1.0);
  return c.xy / c.w;
}

void main() {
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
  vec3 eye = (uModelView * vec4(aPosition, 1.0)).xyz;
  // Not normalised: the window leaves GL_NORMALIZE off.
  vec3 n = uNormals * aNormal;
  vec3 colour = Lit(eye, n, aColour.rgb, aSpecular);
#ifdef OPAQUE
  vColour = clamp(colour, 0.0, 1.0);
#else
  vColour = clamp(vec4(colour, aColour.a), 0.0, 1.0);
#endif
#ifdef OUTLINE
  // Polygon mode draws the outline of a triangle only where the triangle faces the viewer
  // (counter-clockwise on screen); back faces and edge-on ones are culled.
  vec2 a = Window(aCornerA);
  vec2 b = Window(aCornerB);
  vec2 c = Window(aCornerC);
  float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!(area > 0.0)) {
    gl_Position = vec4(2.0, 2.0, 2.0, 1.0); // outside the clip volume
  }
  gl_PointSize = 1.0;
#endif
}`;

  // The fixed pipeline's lighting of one vertex in eye coordinates, with colour tracking.
  const LIGHTING = `
vec3 Lit(vec3 eye, vec3 n, vec3 colour, vec4 specular) {
  vec3 toLight = normalize(LightPosition - eye);
  float diffuse = dot(n, toLight);
  vec3 lit = colour * (SceneAmbient + LightAmbient) + max(diffuse, 0.0) * LightDiffuse * colour;
  if (diffuse > 0.0) {
    float h = dot(n, normalize(toLight + normalize(-eye)));
    // The driver raises max(h, 0) to the shininess as exp2(log2(x) * s): for a shininess of
    // 0 that is 1 where h > 0, and nothing where h <= 0 (0 * -inf).
    float sheen = h > 0.0 ? (specular.w == 0.0 ? 1.0 : pow(h, specular.w)) : 0.0;
    lit += sheen * LightSpecular * specular.rgb;
  }
  return lit;
}
`;

  // The background's own colours over rectangles that cover what blends (the frame's cover()),
  // at the background's depth: only where nothing opaque lies in front of the background.
  const COVER_VERTEX_SHADER = `#version 300 es
// HEADER
layout(location = 0) in vec3 aCorner;
// The background's bottom and top corners.
uniform vec3 uPosition[2];
uniform vec3 uNormal[2];
uniform vec4 uColour[2];
uniform vec4 uSpecular[2];
INTERPOLATION out vec3 vColour;

// LIGHT

void main() {
  gl_Position = vec4(aCorner, 1.0);
  // Drawn under the identity and graded from bottom to top: lit at its corners, and in between
  // as the rasteriser interpolates it.
  vec3 bottom = clamp(Lit(uPosition[0], uNormal[0], uColour[0].rgb, uSpecular[0]), 0.0, 1.0);
  vec3 top = clamp(Lit(uPosition[1], uNormal[1], uColour[1].rgb, uSpecular[1]), 0.0, 1.0);
  vColour = mix(bottom, top, aCorner.y * 0.5 + 0.5);
}`;

  const FRAGMENT_SHADER = `#version 300 es
// HEADER
precision highp float;
#ifdef OPAQUE
INTERPOLATION in vec3 vColour;
#else
INTERPOLATION in vec4 vColour;
#endif
out vec4 fragColour;
void main() {
#ifdef OPAQUE
  fragColour = vec4(vColour, 1.0);
#else
  fragColour = vColour;
#endif
}`;

  // What the canvas is cleared to when the backdrop shows through it.
  const CLEAR = [0, 0, 0, 0];

  function compile(gl, type, source) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
      throw new Error(gl.getShaderInfoLog(shader));
    }
    return shader;
  }

  function linkSources(gl, vertex, fragment) {
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, vertex));
    gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, fragment));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      throw new Error(gl.getProgramInfoLog(program));
    }
    return program;
  }

  // `kind` is 'OUTLINE', 'OPAQUE' or '' (faces that blend); `screenLinear` whether the
  // interpolation qualifier is to be had.
  function link(gl, kind, light, screenLinear, vertexShader = VERTEX_SHADER) {
    const header = (screenLinear ? `#extension GL_${SCREEN_LINEAR} : require\n#define INTERPOLATION noperspective\n`
      : '#define INTERPOLATION\n') + (kind ? `#define ${kind} 1\n` : '');
    const program = linkSources(gl, vertexShader.replace('// HEADER\n', header)
      .replace('// LIGHT\n', lightConstants(light) + LIGHTING), FRAGMENT_SHADER.replace('// HEADER\n', header));
    const at = (name) => gl.getUniformLocation(program, name);
    return {
      program,
      mvp: at('uModelViewProjection'),
      mv: at('uModelView'),
      normals: at('uNormals'),
      position: at('uPosition'),
      normal: at('uNormal'),
      colour: at('uColour'),
      specular: at('uSpecular'),
    };
  }

  // A vertex array over one buffer laid out as the native side streams it, with its indices.
  class Stream {
    constructor(gl, outline, layout) {
      this.gl = gl;
      this.count = 0;
      // The scene version whose vertices the buffer holds.
      this.version = -1;
      this.buffer = gl.createBuffer();
      this.indices = gl.createBuffer();
      this.vao = gl.createVertexArray();
      const stride = (outline ? layout.edgeStride : layout.faceStride) * 4;
      gl.bindVertexArray(this.vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, this.indices);
      // In the order of the shader's attribute locations.
      const v = layout.vertex;
      const fields = [v.position, v.normal, v.colour, v.specular];
      if (outline) {
        fields.push(...v.corners);
      }
      fields.forEach(({ offset, size }, location) => {
        gl.enableVertexAttribArray(location);
        gl.vertexAttribPointer(location, size, gl.FLOAT, false, stride, offset * 4);
      });
      gl.bindVertexArray(null);
    }
    upload(vertices, indices) {
      const gl = this.gl;
      gl.bindVertexArray(this.vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, this.buffer);
      gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.DYNAMIC_DRAW);
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.DYNAMIC_DRAW);
      gl.bindVertexArray(null);
      this.count = indices.length;
    }
    release() {
      this.gl.deleteBuffer(this.buffer);
      this.gl.deleteBuffer(this.indices);
      this.gl.deleteVertexArray(this.vao);
    }
  }

  // One stream per style; the first, the faces', has no outline corners.
  function streamsFor(gl, layout) {
    const streams = [];
    for (let style = 0; style < layout.styles; ++style) {
      streams.push(new Stream(gl, style !== 0, layout));
    }
    return streams;
  }

  class Renderer {
    // `layout` is the program's frameLayout(); `backdrop` the 2D canvas under `canvas`.
    constructor(canvas, backdrop, layout) {
      // No antialiasing: the window's pixels are not smoothed either. An alpha channel, so that
      // the backdrop shows where the canvas is clear; every pixel is either clear or opaque, so
      // premultiplied alpha composites it as it stands.
      const gl = canvas.getContext('webgl2', {
        antialias: false, alpha: true, depth: true, stencil: false,
        premultipliedAlpha: true, preserveDrawingBuffer: false,
      });
      if (!gl) {
        throw new Error('WebGL 2 fehlt');
      }
      this.gl = gl;
      this.canvas = canvas;
      this.layout = layout;
      this.backgroundIndices = new Uint32Array(layout.backgroundIndices);
      const screenLinear = gl.getExtension(SCREEN_LINEAR) !== null;
      this.programs = {
        opaque: link(gl, 'OPAQUE', layout.light, screenLinear),
        blended: link(gl, '', layout.light, screenLinear),
        outline: link(gl, 'OUTLINE', layout.light, screenLinear),
        cover: link(gl, 'OPAQUE', layout.light, screenLinear, COVER_VERTEX_SHADER),
      };
      this.backdrop = new KS.Backdrop(gl, backdrop);
      this.coverBuffer = gl.createBuffer();
      this.coverVao = gl.createVertexArray();
      gl.bindVertexArray(this.coverVao);
      gl.bindBuffer(gl.ARRAY_BUFFER, this.coverBuffer);
      gl.enableVertexAttribArray(0);
      gl.vertexAttribPointer(0, 3, gl.FLOAT, false, 0, 0);
      gl.bindVertexArray(null);
      this.parts = new Map();
      this.scene = streamsFor(gl, layout);
      this.background = new Stream(gl, false, layout);
      this.partsVersion = -1;
      // The background's corners as last uploaded: they change only with the zoom, the
      // aspect and the specular state before them.
      this.backgroundCorners = new Float32Array(0);
      // The frame's draws, copied out of the module's memory into one array kept between
      // frames.
      this.draws = new Float32Array(0);
      this.state = { program: null, blend: null, factors: null, cull: null, alpha: null };
      gl.enable(gl.DEPTH_TEST);
      gl.depthFunc(gl.LESS);
      gl.frontFace(gl.CCW);
      gl.cullFace(gl.BACK);
      this.stats = { uploads: 0, partUploads: 0 };
      // Where the canvas lies in the view, in CSS pixels, as last placed.
      this.placed = null;
    }

    // New buffers only for lists compiled since the last frame, as display lists are.
    follow(program) {
      if (program.partsVersion() !== this.partsVersion) {
        this.partsVersion = program.partsVersion();
        for (const streams of this.parts.values()) {
          streams.forEach((s) => s.release());
        }
        this.parts.clear();
        for (const list of program.partLists()) {
          const streams = streamsFor(this.gl, this.layout);
          streams.forEach((s, style) => s.upload(program.stream(list, style), program.indices(list, style)));
          this.parts.set(list, streams);
        }
        ++this.stats.partUploads;
      }
    }

    // The scene's own vertices in the one style a frame draws: the others only when drawn.
    sceneStream(program, style) {
      const stream = this.scene[style];
      const version = program.sceneVersion();
      if (stream.version !== version) {
        stream.version = version;
        stream.upload(program.stream(0, style), program.indices(0, style));
        ++this.stats.uploads;
      }
      return stream;
    }

    followBackground(program) {
      const corners = program.background();
      const last = this.backgroundCorners;
      let same = last.length === corners.length;
      for (let i = 0; same && i < corners.length; ++i) same = last[i] === corners[i];
      if (same) return;
      this.backgroundCorners = corners.slice();
      this.background.upload(this.backgroundCorners, this.backgroundIndices);
      // Each field of its bottom corner (the first) and its top one (the third), for the cover.
      const { vertex, faceStride } = this.layout;
      const ends = ({ offset, size }) => {
        const values = new Float32Array(2 * size);
        values.set(this.backgroundCorners.subarray(offset, offset + size), 0);
        values.set(this.backgroundCorners.subarray(2 * faceStride + offset, 2 * faceStride + offset + size), size);
        return values;
      };
      this.backgroundEnds = {
        position: ends(vertex.position), normal: ends(vertex.normal),
        colour: ends(vertex.colour), specular: ends(vertex.specular),
      };
    }

    // The frame's draws in `this.draws`; returns how many floats they take.
    takeDraws(program) {
      const draws = program.draws();
      if (this.draws.length < draws.length) this.draws = new Float32Array(draws.length * 2);
      this.draws.set(draws);
      return draws.length;
    }

    // The canvas over the view's bottom left `box` ({ width, height } in device pixels), where
    // the drawing buffer's pixels lie as they would over the whole view; over the whole view
    // at the view's own CSS size.
    place(box, view) {
      const canvas = this.canvas;
      if (canvas.width !== box.width) canvas.width = box.width;
      if (canvas.height !== box.height) canvas.height = box.height;
      const whole = box.width === view.width && box.height === view.height;
      const css = whole ? [0, view.cssWidth, view.cssHeight]
        : [view.height - box.height, box.width, box.height].map((v) => v / view.ratio);
      const key = css.join(' ');
      if (key === this.placed) return;
      this.placed = key;
      const [top, width, height] = css;
      Object.assign(canvas.style, { top: top + 'px', width: width + 'px', height: height + 'px' });
    }

    // One frame of the view (app.view: its size in device and CSS pixels, and their ratio)
    // into the canvas's drawing buffer. With `whole`, the frame's background is drawn into the
    // buffer too, over the whole view, for a picture of it; otherwise, where the backdrop shows
    // the background, the canvas covers only as far as the frame reaches.
    draw(program, view, { whole = false } = {}) {
      const gl = this.gl;
      const { width, height } = view;
      this.follow(program);
      program.buildFrame();
      const length = this.takeDraws(program);
      const draws = this.draws;
      const { drawStride, draw: field, backgroundSource } = this.layout;
      const background = length > 0 && draws[field.source] === backgroundSource;
      if (background) this.followBackground(program);
      const backdrop = this.backdrop;
      const shown = background && !whole && backdrop.holds(this.backgroundCorners, height);
      backdrop.show(background);
      this.place(shown ? program.canvasWindow(width, height, view.ratio) : view, view);
      // Over the whole view, whatever part of it the canvas covers: rasterised as the whole.
      gl.viewport(0, 0, width, height);
      this.forgetState();
      // All of it, even under the background: Chromium clears a shown drawing buffer itself
      // before the next draw unless the page's first call clears every buffer it has.
      gl.colorMask(true, true, true, true);
      gl.clearColor(...(shown ? CLEAR : this.layout.clearColour));
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      let painted = false;
      for (let i = 0; i < length; i += drawStride) {
        if (draws[i + field.source] === backgroundSource) {
          if (shown) continue;
          this.drawOne(draws, i, program);
          if (!backdrop.holds(this.backgroundCorners, height)) backdrop.capture(this.backgroundCorners, height);
          continue;
        }
        if (shown && !painted && draws[i + field.blend] !== 0) {
          this.paintBackdrop(program);
          painted = true;
        }
        this.drawOne(draws, i, program);
      }
      gl.bindVertexArray(null);
    }

    // The background's own colours under everything that blends, where nothing opaque lies
    // over the background yet: what it blends with.
    paintBackdrop(core) {
      const gl = this.gl;
      const cover = core.cover();
      if (cover.length === 0) return;
      const program = this.programs.cover;
      this.setState(program, false, 0, 0, false, true);
      const ends = this.backgroundEnds;
      gl.uniform3fv(program.position, ends.position);
      gl.uniform3fv(program.normal, ends.normal);
      gl.uniform4fv(program.colour, ends.colour);
      gl.uniform4fv(program.specular, ends.specular);
      gl.bindVertexArray(this.coverVao);
      gl.bindBuffer(gl.ARRAY_BUFFER, this.coverBuffer);
      gl.bufferData(gl.ARRAY_BUFFER, cover, gl.DYNAMIC_DRAW);
      gl.drawArrays(gl.TRIANGLES, 0, cover.length / 3);
    }

    // The buffers a draw reads.
    streamOf(d, i, core) {
      const { draw: field, backgroundSource, sceneSource } = this.layout;
      const source = d[i + field.source];
      const style = d[i + field.style];
      if (source === backgroundSource) return this.background;
      if (source === sceneSource) return this.sceneStream(core, style);
      const part = this.parts.get(source);
      return part && part[style];
    }

    drawOne(d, i, core) {
      const gl = this.gl;
      const { draw: field, primitives } = this.layout;
      const first = d[i + field.first];
      const count = d[i + field.count];
      const style = d[i + field.style];
      const stream = this.streamOf(d, i, core);
      if (!stream || count <= 0) {
        return;
      }
      const blend = d[i + field.blend] !== 0;
      const programs = this.programs;
      const program = style !== 0 ? programs.outline : blend ? programs.blended : programs.opaque;
      // Only opaque faces write the alpha (as 1): whatever blends keeps what lies under it.
      this.setState(program, blend, d[i + field.sourceFactor], d[i + field.destinationFactor],
        style === 0, program === programs.opaque);
      // Sub-arrays of one array: the matrices are read where they lie, nothing allocated.
      gl.uniformMatrix4fv(program.mvp, false, d, i + field.modelViewProjection, 16);
      gl.uniformMatrix4fv(program.mv, false, d, i + field.modelView, 16);
      gl.uniformMatrix3fv(program.normals, false, d, i + field.normals, 9);
      gl.bindVertexArray(stream.vao);
      gl.drawElements(primitives[style], count, gl.UNSIGNED_INT, first * 4);
    }

    // Each frame sets its state afresh, assuming nothing of what the last one left.
    forgetState() {
      const s = this.state;
      s.program = null;
      s.blend = null;
      s.factors = null;
      s.cull = null;
      s.alpha = null;
    }

    // The program, blending, culling and alpha writes of a draw, each changed only when it
    // differs from the draw before it in this frame.
    setState(program, blend, source, destination, cull, alpha) {
      const gl = this.gl;
      const s = this.state;
      if (s.program !== program) {
        gl.useProgram(program.program);
        s.program = program;
      }
      if (s.blend !== blend) {
        if (blend) gl.enable(gl.BLEND); else gl.disable(gl.BLEND);
        s.blend = blend;
      }
      const factors = source * 65536 + destination;
      if (blend && s.factors !== factors) {
        gl.blendFunc(source, destination);
        s.factors = factors;
      }
      if (s.cull !== cull) {
        if (cull) gl.enable(gl.CULL_FACE); else gl.disable(gl.CULL_FACE);
        s.cull = cull;
      }
      if (s.alpha !== alpha) {
        gl.colorMask(true, true, true, alpha);
        s.alpha = alpha;
      }
    }

    // The pixels of the last frame, rows from the top, RGBA; call in the task that drew it.
    readPixels(width, height) {
      const gl = this.gl;
      const pixels = new Uint8Array(width * height * 4);
      gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      const rows = new Uint8Array(pixels.length);
      const line = width * 4;
      for (let y = 0; y < height; ++y) {
        rows.set(pixels.subarray((height - 1 - y) * line, (height - y) * line), y * line);
      }
      return rows;
    }

    release() {
      const lose = this.gl.getExtension('WEBGL_lose_context');
      if (lose) {
        lose.loseContext();
      }
    }
  }

  KS.Renderer = Renderer;
})(window.KS = window.KS || {});
