// SPDX-License-Identifier: MIT
// The page's main window: the core compiled from the program's C++, the WebGL view, the
// panel, the menu and the chart, wired as the window wires them (app/), and the animation
// that makes one step per displayed frame.
'use strict';
(function (KS) {
  const LAYOUT_ITEMS = [
    ['V490Spreizwinkel1', 'V&4  (180° Spreizwinkel)', 'Alt+4', 4],
    ['V6120Spreizwinkel1', 'V&6 (120° Spreizwinkel)', 'Alt+6', 6],
    ['V890Spreizwinkel1', 'V&8 (90° Spreizwinkel)', 'Alt+8', 8],
    // The window marks both digits; the caption underlines the first, as it always did.
    ['V1072Spreizwinkel1', 'V&1&0 (72° Spreizwinkel)', 'Alt+0', 10],
    ['V1260Spreizwinkel1', 'V1&2 (60° Spreizwinkel)', 'Alt+2', 12],
  ];
  const SWALLOWED_KEYS = ['Ctrl+D', 'Ctrl+Z', 'Ctrl+H'];
  const LANGUAGE_ITEMS = { de: 'SpracheDeutsch1', en: 'SpracheEnglisch1' };
  const { tr, arg } = KS.I18n;

  const $ = (id) => document.getElementById(id);

  class App {
    constructor(core, url) {
      this.core = core;
      // The panel's ranges, the slow paces and the direction control's order, as the core has them.
      this.controls = core.controls();
      this.url = url;
      this.framePending = false;
      this.ended = false;
      this.stats = { frames: 0, steps: 0, stepMs: 0, drawMs: 0, since: performance.now() };
      this.renderer = new KS.Renderer($('gl'), $('backdrop'), core.frameLayout());
      this.sound = new KS.Sound(core);
      this.program = new core.Program(this.listener());
      this.panel = KS.createPanel($('panel'), this);
      this.menus = this.menuItems();
      this.menu = new KS.MenuBar($('menubar'), this.menus);
      this.menu.setChecked('TempoBild1', true);
      this.menu.setChecked(LANGUAGE_ITEMS[KS.I18n.language], true);
      this.chartWindow = $('chart-window');
      this.chart = new KS.ChartWindow(this.chartWindow, this.core, this.program,
        () => this.menu.setChecked('Taktdiagramm1', false), (angle) => this.chooseAngle(angle));
      this.presentation = new KS.Presentation(this, () => this.menu.setChecked('Praesentation1', false));
      this.prediction = new KS.Prediction(this, $('prediction'));
      this.transport = new KS.Transport($('transport'), this);
      this.compact = new KS.Compact(this, this.transport);
      this.bindView();
      this.bindKeys();
      KS.I18n.follow(() => this.languageChanged());
    }

    // What is drawn rather than laid out in the page follows a switch of the language here.
    languageChanged() {
      this.followCycle();
      this.presentation.follow(true);
      this.showNotices(this.notices || []);
      if ($('help').open) this.fillHelp();
    }

    // What the core asks of the window's panel.
    listener() {
      return {
        requestRepaint: () => { this.framePending = true; },
        showLastFired: (n) => {
          if (this.panel) this.panel.digit.textContent = this.prediction ? this.prediction.digitText(n) : String(n);
          if (this.announcer) this.announcer.name();
        },
        ignitionStopped: () => {
          this.panel.turning.setIndex(this.controls.turning.stopped);
          this.panel.turning.focus();
          this.prediction.follow();
        },
        zoomRaised: (zoom) => this.panel.zoom.setValue(zoom),
        stopTurning: () => this.panel.turning.setIndex(this.controls.turning.stopped),
        stateChanged: (what, shownInCycle) => { if (this.panel) this.coreChanged(what, shownInCycle); },
        ignited: (cylinder, bank) => this.sound.ignited(bank),
      };
    }

    // --- Start-up, as the window and the exporter start -------------------------------------
    start() {
      const url = this.url;
      if (url.size) {
        $('app').classList.add('fixed');
        Object.assign($('view').style, {
          flex: 'none', width: url.size.width + 'px', height: url.size.height + 'px',
        });
        $('client').style.minHeight = '0';
      }
      this.showNotices(url.notices);
      this.compact.follow();
      const size = this.viewSize();
      this.program.startUp(size.width, size.height);
      this.resize();
      this.followPanel();
      if (Object.keys(url.settings).length > 0) {
        this.program.apply(url.settings);
        this.followPanel();
      }
      if (url.stop) this.panel.turning.setIndex(this.controls.turning.stopped);
      this.drawFrame();
      for (const turn of url.turns) {
        this.program.composeTurn(turn.angle, turn.axis[0], turn.axis[1], turn.axis[2]);
      }
      new ResizeObserver(() => this.resize()).observe($('view'));
      // From here on the moments are told; the start itself is not one.
      this.announcer = new KS.Announcer(this);
      requestAnimationFrame((t) => this.tick(t));
    }

    // The panel shows the core's state without running its handlers: it is set already.
    followPanel() {
      const s = this.program.state();
      this.panel.style.showIndex(s.displayMode - 1);
      const turning = this.controls.turning;
      this.panel.turning.showIndex(s.running ? (s.clockwise ? turning.clockwise : turning.anticlockwise) : turning.stopped);
      this.panel.zoom.showValue(Math.round(s.zoom));
      this.panel.step.showValue(s.stepPosition);
      this.panel.digit.textContent = this.prediction ? this.prediction.digitText(s.lastFired) : String(s.lastFired);
    }

    // `notices` as texts or as functions giving them in the language of the moment.
    showNotices(notices) {
      this.notices = notices;
      const lines = notices.map((n) => (typeof n === 'function' ? n() : n));
      const notice = $('notice');
      notice.hidden = lines.length === 0;
      notice.textContent = lines.join(' ');
      notice.title = lines.join('\n');
    }

    viewSize() {
      const view = $('view');
      return { width: view.clientWidth, height: view.clientHeight };
    }

    resize() {
      const { width, height } = this.viewSize();
      const ratio = window.devicePixelRatio || 1;
      // The view in device pixels, which every frame is drawn for. The view's canvas covers
      // all of it or, in frames whose background the backdrop shows, only as far as the model
      // reaches: the renderer places it.
      this.view = {
        width: Math.max(1, Math.round(width * ratio)), height: Math.max(1, Math.round(height * ratio)),
        ratio, cssWidth: width, cssHeight: height,
      };
      for (const canvas of [$('labels'), $('backdrop')]) {
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
      }
      // The backdrop keeps its one column of pixels: the renderer sizes it when it reads it.
      $('labels').width = this.view.width;
      $('labels').height = this.view.height;
      this.renderer.place(this.view, this.view);
      this.program.resize(width, height);
    }

    // --- The animation: one step per displayed frame ----------------------------------------
    tick(now) {
      if (this.ended) return;
      const t0 = performance.now();
      if (this.program.step(now / 1000)) {
        ++this.stats.steps;
      }
      const t1 = performance.now();
      this.stats.stepMs += t1 - t0;
      if (this.framePending) this.drawFrame();
      requestAnimationFrame((t) => this.tick(t));
    }

    // With `whole`, the frame as a picture: its background in the canvas's own pixels.
    drawFrame({ whole = false } = {}) {
      const t0 = performance.now();
      this.framePending = false;
      this.renderer.draw(this.program, this.view, { whole });
      this.drawLabels();
      // The status line follows the core's changes; the chart looks again for a new pixel ratio.
      this.followChart();
      this.stats.drawMs += performance.now() - t0;
      ++this.stats.frames;
    }

    drawLabels() {
      const wanted = this.program.cylinderNumbers();
      const canvas = $('labels');
      // Cleared only when it held labels; and without labels the overlay is not shown at all,
      // so the compositor does not blend an empty layer over every frame.
      if (this.labelsShown || wanted) canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
      this.labelsShown = wanted;
      if (canvas.hidden === wanted) canvas.hidden = !wanted;
      if (wanted) {
        KS.drawLabels(canvas, this.core.labelBoxes(this.program, canvas.width, canvas.height));
      }
    }

    followStatus() {
      const line = $('statusline');
      if (line.hidden) return;
      const r = this.program.readout();
      line.textContent = arg(tr(KS.I18n.WINDOW, 'Kurbelwinkel %1°   ·   zuletzt gezündet: Zylinder %2, %3 (Phase %4°)'),
        r.crankAngle, this.prediction ? this.prediction.digitText(r.cylinder) : r.cylinder, tr('Stroke', r.place), r.phase);
    }

    // --- The commands of the panel (called by panel.js) --------------------------------------
    setDisplayMode(mode) { this.program.setDisplayMode(mode); }
    setZoom(zoom) { this.program.setZoom(zoom); }
    setTurning(index) { this.program.setTurning(index); }
    setMouseTracking(on) { this.program.setMouseTracking(on); }
    viewButton(tag) { this.program.viewButton(tag); }
    setStepPosition(position) { this.program.setStepPosition(position); }
    setIgnitionStop(on) { this.program.setIgnitionStop(on); }

    // The core has changed `what`: the controls that show a switch follow it, whoever changed
    // it, and so do the chart and the status line where the cycle is touched.
    coreChanged(what, shownInCycle) {
      const s = this.program.state();
      if (what === 'ignitionStop') this.panel.stop.checked = s.ignitionStop;
      if (what === 'labels') this.menu.setChecked('Zylindernummern1', s.cylinderNumbers);
      if (what === 'palette') this.menu.setChecked('Farbsehschwaeche1', s.colourBlind);
      if (what === 'statusLine') {
        this.menu.setChecked('Statuszeile1', s.statusLine);
        $('statusline').hidden = !s.statusLine;
        this.followStatus();
      }
      if (what === 'layout' && this.prediction) this.prediction.follow();
      if (what === 'direction' || what === 'pace') this.transport.follow();
      if (what === 'direction' && !s.running) this.announce();
      if (shownInCycle) this.followCycle();
    }

    // The engine turning again the way it last turned.
    startTurning() {
      const t = this.controls.turning;
      this.panel.turning.setIndex(this.program.state().clockwise ? t.clockwise : t.anticlockwise);
    }

    // An angle chosen in the chart is set by hand, which needs the engine standing, as the
    // window's chart does it.
    chooseAngle(angle) {
      if (this.program.state().running) this.panel.turning.setIndex(this.controls.turning.stopped);
      this.program.setCrankAngle(angle);
      this.announce();
    }

    // A moment a screen reader is told of (announce.js), once the page has started.
    announce() {
      if (this.announcer) this.announcer.request();
    }

    // What the chart and the status line show has changed, whether a frame follows or not.
    followCycle() {
      if (!this.chart) return;
      // The chart repaints only where its scene or its moment changed.
      this.followChart();
      this.followStatus();
      this.presentation.follow();
    }

    // --- The menus -----------------------------------------------------------------------------
    menuItems() {
      const p = this.program;
      const { slow, slower } = this.controls.paces;
      const item = (id, text, key, run, extra) => ({ id, text, key, run, ...extra });
      const told = (run) => () => { run(); this.announce(); };
      return [
        {
          id: 'Datei1', title: '&Datei', items: [
            item('BildSpeichern1', 'Bild &speichern …', 'Ctrl+S', () => KS.TakeAway.savePicture(this)),
            '-',
            item('Beenden1', '&Beenden', 'Alt+B', () => this.quit()),
          ],
        },
        // After "Datei": where copying is looked for. Its accelerator keeps clear of Alt+B.
        {
          id: 'Bearbeiten1', title: 'B&earbeiten', items: [
            item('BildKopieren1', 'Bild &kopieren', 'Ctrl+C', () => KS.TakeAway.copyPicture(this)),
            item('BefehlKopieren1', '&Befehl für kurbelschau-export kopieren', 'Ctrl+Shift+C', () => KS.TakeAway.copyCommand(this)),
          ],
        },
        {
          id: 'Zylinderanordnung1', title: '&Zylinderanordnung',
          items: [
            ...LAYOUT_ITEMS.map(([id, text, key, n]) => item(id, text, key, () => p.chooseLayout(n))),
            '-',
            // The page's menus have no submenus: the further designs stand under a heading.
            { heading: '&Weitere Bauarten', context: KS.I18n.WINDOW },
            ...this.core.moreDesigns().map(({ key, name }, i) =>
              item('Bauart_' + key, name, null, () => p.chooseDesign(i + 1), { context: 'Design' })),
          ],
        },
        {
          id: 'Ansicht1', title: '&Ansicht', items: [
            item('Taktdiagramm1', '&Taktdiagramm', 'Ctrl+T', (on) => this.showChart(on), { checkable: true }),
            item('Zylindernummern1', '&Zylindernummern', null, (on) => p.setCylinderNumbers(on), { checkable: true }),
            item('Statuszeile1', '&Statuszeile', null, (on) => p.setStatusLine(on), { checkable: true }),
            item('Farbsehschwaeche1', '&Farben für Farbsehschwäche', null, (on) => p.setColourBlind(on), { checkable: true }),
            '-',
            item('AnsichtZurueck1', 'Ansicht zu&rücksetzen', 'Ctrl+Home', () => p.resetView()),
            item('Einpassen1', '&Einpassen', 'Ctrl+E', () => p.fitView()),
            item('Praesentation1', '&Präsentation', 'F11', (on) => this.presentation.show(on), { checkable: true }),
            // The compact layout's controls, a finger wide, at any size of the page.
            item('GrosseBedienelemente1', '&Große Bedienelemente', null, (on) => this.compact.force(on), { checkable: true, context: 'Page' }),
            '-',
            item('ZustandAnsagen1', 'Zustand &ansagen', 'F2', () => this.announcer.describeState()),
            item('ZuendungenHoeren1', 'Zündungen &hören', null, (on) => this.sound.setOn(on), { checkable: true }),
          ],
        },
        {
          id: 'Bewegung1', title: 'Bewe&gung', items: [
            item('GradVor1', 'Einen Grad &vor', 'Ctrl+Right', told(() => p.stepDegree(true))),
            item('GradZurueck1', 'Einen Grad &zurück', 'Ctrl+Left', told(() => p.stepDegree(false))),
            item('ZuendungVor1', '&Nächste Zündung', 'Ctrl+Shift+Right', told(() => p.jumpToIgnition(true))),
            item('ZuendungZurueck1', 'V&orige Zündung', 'Ctrl+Shift+Left', told(() => p.jumpToIgnition(false))),
            '-',
            item('TempoBild1', '&Ein Schritt je Bild', null, () => p.setPace(0), { checkable: true, group: 'pace' }),
            item('TempoLangsam1', '&Langsam (%1 s je Arbeitsspiel)', null, () => p.setPace(slow), { checkable: true, group: 'pace', args: [slow] }),
            item('TempoSehrLangsam1', '&Sehr langsam (%1 s je Arbeitsspiel)', null, () => p.setPace(slower), { checkable: true, group: 'pace', args: [slower] }),
            '-',
            item('Vorhersage1', 'Vo&rhersage', null, (on) => this.prediction.setOn(on), { checkable: true }),
          ],
        },
        {
          id: 'Hilfe1', title: '&Hilfe', items: [
            item('Anleitung1', '&Anleitung', 'F1', () => this.showHelp()),
            item('ber1', 'übe&r', 'Alt+R', () => $('about').showModal()),
            '-',
            { heading: 'Sprache / Language', context: 'Page' },
            item(LANGUAGE_ITEMS.de, '&Deutsch', null, () => KS.I18n.setLanguage('de'), { checkable: true, group: 'language', context: 'Page' }),
            item(LANGUAGE_ITEMS.en, '&English', null, () => KS.I18n.setLanguage('en'), { checkable: true, group: 'language', context: 'Page' }),
          ],
        },
      ];
    }

    quit() {
      // A page cannot close its own tab: the program ends and says so.
      this.ended = true;
      this.renderer.release();
      $('app').hidden = true;
      this.chartWindow.hidden = true;
      $('ended').hidden = false;
    }

    showHelp() {
      this.fillHelp();
      $('help').showModal();
    }

    fillHelp() {
      const translate = (context, source) => KS.tr(context, source);
      $('help').querySelector('.help-text').innerHTML = KS.helpHtml($('panel'), this.menus,
        this.core.pageTexts(), {
          lesson: this.core.lessonHtml(translate),
          colours: this.core.strokeColoursHtml(translate),
          engines: this.core.engineHelpHtml(translate),
        });
    }

    showChart(on) {
      this.chart.show(on);
      this.compact.followChart();
      this.followChart();
    }

    followChart() {
      if (this.chart.visible) this.chart.follow();
    }

    // --- Pointer and keys -------------------------------------------------------------------
    bindView() {
      const view = $('view');
      const at = (e) => {
        const r = view.getBoundingClientRect();
        return [Math.floor(e.clientX - r.left), Math.floor(e.clientY - r.top)];
      };
      // A finger or a pen turns the view while it touches, as the mouse does with tracking on;
      // two fingers zoom instead, the zoom bar following them within its range.
      const touching = new Map();
      let pinch = null;
      const spread = () => {
        const [a, b] = [...touching.values()];
        return Math.hypot(a.x - b.x, a.y - b.y);
      };
      view.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'mouse') return;
        view.setPointerCapture(e.pointerId);
        touching.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (touching.size === 2) pinch = { spread: spread(), zoom: this.panel.zoom.value };
        else if (touching.size === 1) this.program.trackMouse(...at(e));
      });
      view.addEventListener('pointermove', (e) => {
        if (e.pointerType === 'mouse') {
          this.program.mouseMoved(...at(e));
          return;
        }
        if (!touching.has(e.pointerId)) return;
        touching.set(e.pointerId, { x: e.clientX, y: e.clientY });
        if (pinch) {
          // Fingers apart make the model larger, which is a smaller value on the bar.
          if (pinch.spread > 0 && spread() > 0) this.panel.zoom.setValue(Math.round(pinch.zoom * pinch.spread / spread()));
        } else if (touching.size === 1) {
          this.program.trackMouse(...at(e));
        }
      });
      const lift = (e) => {
        touching.delete(e.pointerId);
        // The finger left after a pinch does not turn the view until it is lifted too.
        if (touching.size === 0) pinch = null;
      };
      view.addEventListener('pointerup', lift);
      view.addEventListener('pointercancel', lift);
    }

    bindKeys() {
      document.addEventListener('keydown', (e) => {
        if (this.ended || document.querySelector('dialog[open]')) return;
        if (this.compact.key(e)) {
          e.preventDefault();
          return;
        }
        if (e.key === 'Escape' && this.presentation.shown) {
          e.preventDefault();
          this.presentation.leave();
          return;
        }
        // Text the user marked (a notice's command, say) is copied as a browser copies it.
        if (KS.keyName(e) === 'Ctrl+C' && !window.getSelection().isCollapsed) return;
        if (this.menu.menuKey(e) || this.menu.shortcut(e)) {
          e.preventDefault();
          return;
        }
        if (this.prediction.key(e)) {
          e.preventDefault();
          return;
        }
        const name = KS.keyName(e);
        if (SWALLOWED_KEYS.includes(name)) {
          e.preventDefault();
          return;
        }
        const chartKey = this.chart.visible && e.altKey && !e.ctrlKey && name.length === 5 &&
          this.chart.accelerator(name.slice(4).toLowerCase());
        if (chartKey) {
          e.preventDefault();
          chartKey();
          return;
        }
        if (e.altKey && !e.ctrlKey && name.length === 5) {
          const run = this.panel.accelerator(name.slice(4).toLowerCase());
          if (run) {
            e.preventDefault();
            run();
          }
        }
      });
    }

    // --- For tests and the benchmark ---------------------------------------------------------
    // Draws the frame again and returns its pixels, rows from the top.
    snapshot() {
      const { width, height } = this.view;
      this.drawFrame({ whole: true });
      return { width, height, data: this.renderer.readPixels(width, height) };
    }
  }

  // Where the system asks for reduced motion, the page starts standing, unless its link names a
  // direction, and says how to start the engine.
  function standStillIfAsked(url) {
    const named = new URLSearchParams(window.location.search).has('direction');
    if (url.stop || named || !window.matchMedia('(prefers-reduced-motion: reduce)').matches) return;
    url.stop = true;
    url.notices.push(() => tr('Page', 'Das System wünscht weniger Bewegung: Kurbelschau startet stehend. Eine Drehrichtung unter „Drehung“ startet den Motor.'));
  }

  async function boot() {
    try {
      const core = await createKurbelschauCore();
      const url = KS.UrlState.parse(window.location.search, core);
      standStillIfAsked(url);
      // A link's "lang" over the browser's language; nothing is kept for the next visit.
      KS.I18n.setLanguage(url.language || core.languageForTag(navigator.language || ''));
      KS.I18n.translateTemplate(document);
      const app = new App(core, url);
      app.start();
      return app;
    } catch (error) {
      const notice = $('notice');
      notice.hidden = false;
      notice.textContent = arg(tr('Page', 'Kurbelschau kann hier nicht laufen: %1'), error.message);
      throw error;
    }
  }

  window.kurbelschau = { ready: boot() };
  window.kurbelschau.ready.then((app) => { window.kurbelschau.app = app; }, () => {});
})(window.KS = window.KS || {});
