// SPDX-License-Identifier: MIT
// The view's OpenGL frame in WebGL 2: the window's fixed-function lighting (one point light
// fixed to the eye, local viewer, colour tracking, the materials' specular) done per vertex in
// a shader, depth test, back-face culling, the gas columns' blending, and the lines and points
// styles drawn as polygon mode draws them: the outlines and corners of front faces only. The
// light's values, and where each value lies in the draws and vertex streams, come from the
// program's frame layout (frameLayout()).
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

  const VERTEX_SHADER = `#version 300 es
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
out vec4 vColour;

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
  vec3 toLight = normalize(LightPosition - eye);
  float diffuse = dot(n, toLight);
  vec3 colour = aColour.rgb * (SceneAmbient + LightAmbient) +
                max(diffuse, 0.0) * LightDiffuse * aColour.rgb;
  if (diffuse > 0.0) {
    float h = dot(n, normalize(toLight + normalize(-eye)));
    // The driver raises max(h, 0) to the shininess as exp2(log2(x) * s): for a shininess of
    // 0 that is 1 where h > 0, and nothing where h <= 0 (0 * -inf).
    float sheen = h > 0.0 ? (aSpecular.w == 0.0 ? 1.0 : pow(h, aSpecular.w)) : 0.0;
    colour += sheen * LightSpecular * aSpecular.rgb;
  }
  vColour = clamp(vec4(colour, aColour.a), 0.0, 1.0);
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

  const FRAGMENT_SHADER = `#version 300 es
precision highp float;
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }`;

  function compile(gl, type, source) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
      throw new Error(gl.getShaderInfoLog(shader));
    }
    return shader;
  }

  function link(gl, outline, light) {
    const header = outline ? '#define OUTLINE 1\n' : '';
    const vertex = VERTEX_SHADER.replace('#version 300 es\n', '#version 300 es\n' + header)
      .replace('// LIGHT\n', lightConstants(light));
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, vertex));
    gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, FRAGMENT_SHADER));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
      throw new Error(gl.getProgramInfoLog(program));
    }
    return {
      program,
      mvp: gl.getUniformLocation(program, 'uModelViewProjection'),
      mv: gl.getUniformLocation(program, 'uModelView'),
      normals: gl.getUniformLocation(program, 'uNormals'),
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
    // `layout` is the program's frameLayout().
    constructor(canvas, layout) {
      // No antialiasing: the window's pixels are not smoothed either.
      const gl = canvas.getContext('webgl2', {
        antialias: false, alpha: false, depth: true, stencil: false,
        premultipliedAlpha: false, preserveDrawingBuffer: false,
      });
      if (!gl) {
        throw new Error('WebGL 2 fehlt');
      }
      this.gl = gl;
      this.canvas = canvas;
      this.layout = layout;
      this.backgroundIndices = new Uint32Array(layout.backgroundIndices);
      this.programs = [link(gl, false, layout.light), link(gl, true, layout.light)];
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
      this.state = { program: null, blend: null, factors: null, cull: null };
      gl.enable(gl.DEPTH_TEST);
      gl.depthFunc(gl.LESS);
      gl.frontFace(gl.CCW);
      gl.cullFace(gl.BACK);
      gl.clearColor(...layout.clearColour);
      this.stats = { uploads: 0, partUploads: 0 };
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
    }

    // The frame's draws in `this.draws`; returns how many floats they take.
    takeDraws(program) {
      const draws = program.draws();
      if (this.draws.length < draws.length) this.draws = new Float32Array(draws.length * 2);
      this.draws.set(draws);
      return draws.length;
    }

    // One frame of the view into the canvas's drawing buffer (width x height device pixels).
    draw(program, width, height) {
      const gl = this.gl;
      this.follow(program);
      program.buildFrame();
      const length = this.takeDraws(program);
      const draws = this.draws;
      const { drawStride, draw: field, backgroundSource } = this.layout;
      const background = length > 0 && draws[field.source] === backgroundSource;
      if (background) this.followBackground(program);
      gl.viewport(0, 0, width, height);
      // All of it, even under the background: Chromium clears a shown drawing buffer itself
      // before the next draw unless the page's first call clears every buffer it has.
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      this.forgetState();
      for (let i = 0; i < length; i += drawStride) {
        this.drawOne(draws, i, program);
      }
      gl.bindVertexArray(null);
    }

    drawOne(d, i, core) {
      const gl = this.gl;
      const { draw: field, backgroundSource, sceneSource, primitives } = this.layout;
      const source = d[i + field.source];
      const first = d[i + field.first];
      const count = d[i + field.count];
      const style = d[i + field.style];
      let stream;
      if (source === backgroundSource) {
        stream = this.background;
      } else if (source === sceneSource) {
        stream = this.sceneStream(core, style);
      } else {
        const part = this.parts.get(source);
        stream = part && part[style];
      }
      if (!stream || count <= 0) {
        return;
      }
      const program = this.programs[style === 0 ? 0 : 1];
      this.setState(program, d[i + field.blend] !== 0, d[i + field.sourceFactor],
        d[i + field.destinationFactor], style === 0);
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
    }

    // The program, blending and culling of a draw, each changed only when it differs from the
    // draw before it in this frame.
    setState(program, blend, source, destination, cull) {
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
