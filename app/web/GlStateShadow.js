// The canvas's WebGL2 context answers the UI renderer's state queries from a copy kept here.
// Dear ImGui's GL back-end reads the viewport, the scissor box and the blend settings every frame
// to put them back afterwards; in a browser each such read is a round trip to the GPU process that
// waits for all drawing queued before it, so the page's frame and the GPU's work no longer
// overlap. Every call that changes those values goes through here and updates the copy; the
// first values are read once, when the context is made.
(function () {
  var rectangles = [
    ['viewport', 0x0BA2, 4], ['scissor', 0x0C10, 4],
  ];
  var BLEND_SRC_RGB = 0x80C9, BLEND_DST_RGB = 0x80C8, BLEND_SRC_ALPHA = 0x80CB, BLEND_DST_ALPHA = 0x80CA;
  var BLEND_EQUATION_RGB = 0x8009, BLEND_EQUATION_ALPHA = 0x883D;
  var blendNames = [BLEND_SRC_RGB, BLEND_DST_RGB, BLEND_SRC_ALPHA, BLEND_DST_ALPHA, BLEND_EQUATION_RGB, BLEND_EQUATION_ALPHA];

  function shadow(gl) {
    if (gl.plimboShadowed) return;
    gl.plimboShadowed = true;
    var getParameter = gl.getParameter;
    var values = {};
    function read(name) {
      var value = getParameter.call(gl, name);
      values[name] = value instanceof Int32Array ? new Int32Array(value) : value;
    }
    rectangles.forEach(function (entry) { read(entry[1]); });
    blendNames.forEach(read);

    rectangles.forEach(function (entry) {
      var method = gl[entry[0]];
      var name = entry[1];
      gl[entry[0]] = function (x, y, width, height) {
        method.call(gl, x, y, width, height);
        // What GL keeps: integers, and no negative size (that call is refused and changes nothing).
        if (width >= 0 && height >= 0) values[name] = new Int32Array([x, y, width, height]);
      };
    });
    // The blend calls keep their values as given: the game passes only valid ones.
    function keep(method, names, spread) {
      var original = gl[method];
      gl[method] = function () {
        original.apply(gl, arguments);
        var given = spread(arguments);
        names.forEach(function (name, i) { values[name] = given[i]; });
      };
    }
    var funcs = [BLEND_SRC_RGB, BLEND_DST_RGB, BLEND_SRC_ALPHA, BLEND_DST_ALPHA];
    var equations = [BLEND_EQUATION_RGB, BLEND_EQUATION_ALPHA];
    keep('blendFuncSeparate', funcs, function (a) { return [a[0], a[1], a[2], a[3]]; });
    keep('blendFunc', funcs, function (a) { return [a[0], a[1], a[0], a[1]]; });
    keep('blendEquationSeparate', equations, function (a) { return [a[0], a[1]]; });
    keep('blendEquation', equations, function (a) { return [a[0], a[0]]; });
    gl.getParameter = function (name) {
      if (!Object.prototype.hasOwnProperty.call(values, name)) return getParameter.call(gl, name);
      var value = values[name];
      return value instanceof Int32Array ? new Int32Array(value) : value;
    };
  }

  var getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type) {
    var context = getContext.apply(this, arguments);
    if (context && type === 'webgl2') shadow(context);
    return context;
  };
})();
