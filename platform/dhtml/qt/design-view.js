// The design view's part inside the browser. It runs in a world of its own
// (the page's scripts never run) and edits nothing by itself: it finds the
// page's elements by the numbers the engine gave them, applies the engine's
// patches, shows the engine's selection, and hands the user's keys, clicks and
// drops to the engine together with the selection they happened at.
//
// A place is [element, characters]: the number of the element whose start tag
// comes last before the place (0: the start of the page) and the count of text
// characters between that start tag and the place (see ViewPosition.h).
'use strict';

(function () {
    const ID = 'data-t';
    // Arrows, Home, End, Page Up and Page Down move the browser's caret.
    const NAVIGATION = new Set([33, 34, 35, 36, 37, 38, 39, 40]);

    const elements = new Map();
    let bridge = null;
    let exchanged = '';  // the selection last shown or reported, as text
    let tagSheet = null;

    function register(root) {
        if (root.nodeType === Node.ELEMENT_NODE && root.hasAttribute(ID))
            elements.set(Number(root.getAttribute(ID)), root);
        for (const element of root.querySelectorAll('[' + ID + ']'))
            elements.set(Number(element.getAttribute(ID)), element);
    }

    function element(id) {
        const found = elements.get(id);
        return found && found.isConnected && Number(found.getAttribute(ID)) === id ? found : null;
    }

    function isText(node) {
        return node.nodeType === Node.TEXT_NODE || node.nodeType === Node.CDATA_SECTION_NODE;
    }

    function isAnchor(node) {
        return node.nodeType === Node.ELEMENT_NODE && node.hasAttribute(ID);
    }

    // Characters (not UTF-16 units) of the text before offset.
    function characters(text, offset) {
        let count = 0;
        for (let i = 0; i < offset; ++i) {
            const unit = text.charCodeAt(i);
            if (unit < 0xDC00 || unit > 0xDFFF || i === 0 || (text.charCodeAt(i - 1) & 0xFC00) !== 0xD800)
                ++count;
        }
        return count;
    }

    // The UTF-16 offset after count characters.
    function unitOffset(text, count) {
        let i = 0;
        for (; i < text.length && count > 0; --count) {
            const unit = text.charCodeAt(i);
            i += unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.length ? 2 : 1;
        }
        return i;
    }

    function previousInTree(node) {
        if (node.previousSibling) {
            node = node.previousSibling;
            while (node.lastChild)
                node = node.lastChild;
            return node;
        }
        return node.parentNode;
    }

    function indexOf(node) {
        let index = 0;
        for (let sibling = node.previousSibling; sibling; sibling = sibling.previousSibling)
            ++index;
        return index;
    }

    function placeOf(node, offset) {
        let count = 0;
        let from;
        if (isText(node)) {
            count = characters(node.data, offset);
            from = previousInTree(node);
        } else if (offset < node.childNodes.length) {
            from = previousInTree(node.childNodes[offset]);
        } else {
            from = node;
            while (from.lastChild)
                from = from.lastChild;
        }
        for (let n = from; n; n = previousInTree(n)) {
            if (isText(n))
                count += characters(n.data, n.data.length);
            else if (isAnchor(n))
                return [Number(n.getAttribute(ID)), count];
        }
        return [0, count];
    }

    const VOID = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'param',
        'source', 'track', 'wbr', 'basefont', 'bgsound', 'frame', 'keygen', 'image', 'isindex']);

    // The first place that many characters after the start tag, in tree
    // order: in a text, before an element, or at the end of an element the
    // walk leaves (see ViewPosition.cpp).
    function positionOf(place) {
        const start = place[0] ? element(place[0]) : document;
        if (!start)
            return null;
        let left = place[1];
        if (left === 0 && start.nodeType === Node.ELEMENT_NODE && !start.firstChild && !VOID.has(start.localName))
            return { node: start, offset: 0 };
        let node = start;
        while (true) {
            if (node.firstChild) {
                node = node.firstChild;
            } else {
                while (!node.nextSibling) {
                    node = node.parentNode;
                    if (!node || node === document) {
                        const end = document.body || document.documentElement;
                        return { node: end, offset: end.childNodes.length };
                    }
                    if (left === 0)
                        return { node: node, offset: node.childNodes.length };
                }
                node = node.nextSibling;
            }
            if (isText(node)) {
                const length = characters(node.data, node.data.length);
                if (left <= length)
                    return { node: node, offset: unitOffset(node.data, left) };
                left -= length;
            } else if (left === 0 && isAnchor(node)) {
                return { node: node.parentNode, offset: indexOf(node) };
            }
        }
    }

    function currentSelection() {
        const selection = getSelection();
        if (!selection.anchorNode)
            return null;
        return [placeOf(selection.anchorNode, selection.anchorOffset), placeOf(selection.focusNode, selection.focusOffset)];
    }

    // The selection as the engine should take it before an input: null when
    // the engine holds it already.
    function selectionToReport() {
        const selection = currentSelection();
        if (!selection)
            return null;
        const text = JSON.stringify(selection);
        if (text === exchanged)
            return null;
        exchanged = text;
        return selection;
    }

    function shiftState(event) {
        return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
    }

    // The character a key types, or "" ("Enter", "Shift", "Dead" type none).
    function typedText(event) {
        return [...event.key].length === 1 ? event.key : '';
    }

    // Scrolls the caret's line into sight, where the browser knows its place.
    function scrollToCaret() {
        const selection = getSelection();
        if (!selection.focusNode)
            return;
        const range = document.createRange();
        range.setStart(selection.focusNode, selection.focusOffset);
        const box = range.getClientRects()[0];
        if (!box)
            return;
        if (box.top < 0)
            window.scrollBy(0, box.top - 8);
        else if (box.bottom > window.innerHeight)
            window.scrollBy(0, box.bottom - window.innerHeight + 8);
    }

    function applyChildren(patch) {
        const parent = element(patch.parent);
        const after = patch.after ? element(patch.after) : null;
        const before = patch.before ? element(patch.before) : null;
        if (!parent || (patch.after && !after) || (patch.before && !before))
            return false;
        if (after && before && after.parentNode !== before.parentNode)
            return false;
        const container = after ? after.parentNode : before ? before.parentNode : parent;
        if (!parent.contains(container))
            return false;
        const range = document.createRange();
        if (after)
            range.setStartAfter(after);
        else
            range.setStart(container, 0);
        if (before)
            range.setEndBefore(before);
        else
            range.setEnd(container, container.childNodes.length);
        // One text where one text was: its characters change in place.
        const only = range.startContainer.childNodes[range.startOffset];
        if ('text' in patch && only && isText(only) && only.nextSibling === (before || null)) {
            only.data = patch.text;
            return true;
        }
        range.deleteContents();
        const fragment = range.createContextualFragment(patch.html);
        register(fragment);
        range.insertNode(fragment);
        return true;
    }

    function applyAttributes(patch) {
        const target = element(patch.element);
        if (!target)
            return false;
        const names = new Set(patch.attributes.map(attribute => attribute[0].toLowerCase()));
        for (const attribute of [...target.attributes]) {
            if (attribute.name !== ID && !names.has(attribute.name))
                target.removeAttribute(attribute.name);
        }
        try {
            for (const [name, value] of patch.attributes)
                target.setAttribute(name, value);
        } catch (e) {
            return false;  // a name the browser does not take as an attribute's
        }
        return true;
    }

    // A marker before and after each element of the page's content (the
    // page's frame, html, head and body, goes without).
    function showTagMarkers() {
        const names = new Set();
        for (const shown of elements.values()) {
            if (shown.isConnected && !['html', 'head', 'body'].includes(shown.localName))
                names.add(shown.localName);
        }
        let rules = '';
        for (const name of names) {
            const selector = CSS.escape(name) + '[' + ID + ']';
            const tag = JSON.stringify(name.toUpperCase()).slice(1, -1);
            rules += selector + '::before{content:"<' + tag + '>"}' + selector + '::after{content:"</' + tag + '>"}';
        }
        rules += '[' + ID + ']::before,[' + ID + ']::after{font:9px sans-serif;color:#000;background:#ffffc0;' +
            'border:1px solid #808080;padding:0 1px;position:static;float:none}';
        tagSheet.replaceSync(rules);
    }

    // Handles around the picture, table or absolutely positioned element the
    // user pressed the mouse on last: dragged, they size it, and the band
    // around a positioned element (or a positioned picture itself) moves it,
    // unless it is locked. The browser shows the gesture as it goes; at its end
    // the engine is told the element's new place or size, and the page follows
    // the engine. The handles live in a shadow tree of their own, before the
    // head, where the walks over the page's places never look.
    const handles = (() => {
        const HANDLE = 7;
        const BAND = 6;
        // Each handle: the sides it moves (-1 left or top, 1 right or bottom).
        const GRIPS = [[-1, -1], [0, -1], [1, -1], [1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0]];
        const CURSORS = { '-1,-1': 'nwse', '1,1': 'nwse', '1,-1': 'nesw', '-1,1': 'nesw', '0,-1': 'ns', '0,1': 'ns',
            '-1,0': 'ew', '1,0': 'ew' };
        let host = null;
        let parts = null;
        let shaped = null;  // the element the handles stand around
        let shapedAt = null;  // its parent and index there
        let gesture = null;

        function positioned(node) {
            return getComputedStyle(node).position === 'absolute';
        }

        function takesHandles(node) {
            return node.nodeType === Node.ELEMENT_NODE && isAnchor(node) &&
                (node.localName === 'img' || node.localName === 'table' || positioned(node));
        }

        function locked(node) {
            return node.hasAttribute('design_time_lock');
        }

        function make() {
            host = document.createElement('tessary-handles');
            host.style.cssText = 'all:initial;position:absolute;left:0;top:0;width:0;height:0;z-index:2147483647';
            const root = host.attachShadow({ mode: 'closed' });
            const frame = document.createElement('div');
            frame.style.cssText = 'position:absolute;border:1px dashed #000080;pointer-events:none;box-sizing:border-box';
            root.appendChild(frame);
            const bands = [0, 1, 2, 3].map(() => {
                const band = document.createElement('div');
                band.style.cssText = 'position:absolute;cursor:move;background:rgba(0,0,128,0.15)';
                band.addEventListener('mousedown', event => begin(event, null), true);
                root.appendChild(band);
                return band;
            });
            const grips = GRIPS.map(sides => {
                const grip = document.createElement('div');
                grip.style.cssText = 'position:absolute;width:' + HANDLE + 'px;height:' + HANDLE + 'px;' +
                    'box-sizing:border-box;border:1px solid #000;background:#fff;cursor:' + CURSORS[sides.join()] + '-resize';
                grip.addEventListener('mousedown', event => begin(event, sides), true);
                root.appendChild(grip);
                return grip;
            });
            parts = { frame, bands, grips };
        }

        function place(style, left, top, width, height) {
            style.left = left + 'px';
            style.top = top + 'px';
            style.width = width + 'px';
            style.height = height + 'px';
        }

        // Draws the handles where the element stands now, or takes them away;
        // an element the engine has rewritten is found again in its place.
        function follow() {
            if (shaped && !shaped.isConnected) {
                const again = shapedAt.parent.isConnected ? shapedAt.parent.childNodes[shapedAt.index] : null;
                shaped = again && takesHandles(again) ? again : null;
            }
            if (!shaped) {
                if (host)
                    host.remove();
                return;
            }
            shapedAt = { parent: shaped.parentNode, index: indexOf(shaped) };
            if (!host)
                make();
            if (host.parentNode !== document.documentElement)
                document.documentElement.insertBefore(host, document.documentElement.firstChild);
            const box = shaped.getBoundingClientRect();
            const left = box.left + window.scrollX;
            const top = box.top + window.scrollY;
            const fixed = locked(shaped);
            place(parts.frame.style, left, top, box.width, box.height);
            const movable = positioned(shaped) && !fixed;
            const bandBoxes = [[left - BAND, top - BAND, box.width + 2 * BAND, BAND],
                [left - BAND, top + box.height, box.width + 2 * BAND, BAND],
                [left - BAND, top, BAND, box.height], [left + box.width, top, BAND, box.height]];
            parts.bands.forEach((band, i) => {
                band.style.display = movable ? 'block' : 'none';
                place(band.style, ...bandBoxes[i]);
            });
            parts.grips.forEach((grip, i) => {
                const [x, y] = GRIPS[i];
                grip.style.display = fixed ? 'none' : 'block';
                place(grip.style, left + (x + 1) * box.width / 2 - HANDLE / 2, top + (y + 1) * box.height / 2 - HANDLE / 2,
                    HANDLE, HANDLE);
            });
        }

        // The element's box as its style would write it.
        function boxOf(element) {
            const style = getComputedStyle(element);
            const table = element.localName === 'table';
            return {
                left: parseFloat(style.left) || 0,
                top: parseFloat(style.top) || 0,
                width: table ? element.offsetWidth : parseFloat(style.width) || 0,
                height: table ? element.offsetHeight : parseFloat(style.height) || 0,
            };
        }

        // A gesture starts: sides null moves the element, else sizes it there.
        function begin(event, sides) {
            if (event.button !== 0 || !shaped || locked(shaped))
                return;
            event.preventDefault();
            event.stopPropagation();
            gesture = { element: shaped, sides, x: event.clientX, y: event.clientY, from: boxOf(shaped), to: null };
        }

        function shown(event) {
            const dx = Math.round(event.clientX - gesture.x);
            const dy = Math.round(event.clientY - gesture.y);
            const from = gesture.from;
            if (!gesture.sides)
                return { left: from.left + dx, top: from.top + dy };
            const [x, y] = gesture.sides;
            const moves = positioned(gesture.element);
            const to = {};
            if (x !== 0)
                to.width = Math.max(1, Math.round(from.width + x * dx));
            if (y !== 0)
                to.height = Math.max(1, Math.round(from.height + y * dy));
            if (moves && x < 0)
                to.left = from.left + from.width - to.width;
            if (moves && y < 0)
                to.top = from.top + from.height - to.height;
            return to;
        }

        document.addEventListener('mousemove', event => {
            if (!gesture)
                return;
            event.preventDefault();
            gesture.to = shown(event);
            for (const [name, value] of Object.entries(gesture.to))
                gesture.element.style.setProperty(name, value + 'px');
            follow();
        }, true);

        document.addEventListener('mouseup', event => {
            if (!gesture || event.button !== 0)
                return;
            const done = gesture;
            gesture = null;
            if (!done.to || !bridge)
                return;
            const number = Number(done.element.getAttribute(ID));
            const to = done.to;
            const value = name => name in to ? to[name] : null;
            bridge.reshaped(number, value('left'), value('top'), value('width'), value('height'));
        }, true);

        document.addEventListener('mousedown', event => {
            if (event.button !== 0 || gesture || (host && event.target === host))
                return;
            let target = event.target;
            while (target && target !== document.body && !takesHandles(target))
                target = target.parentNode;
            shaped = target && target !== document.body ? target : null;
            follow();
            // A positioned picture moves by itself.
            if (shaped && shaped.localName === 'img' && positioned(shaped))
                begin(event, null);
        }, true);

        window.addEventListener('scroll', follow);
        window.addEventListener('resize', follow);
        return { follow };
    })();

    window.tessary = {
        // After a load: numbers for the html, head and body the source left to
        // the browser, then editing starts.
        start(frame, showTags) {
            const implied = [document.documentElement, document.head, document.body];
            implied.forEach((shown, i) => {
                if (shown && frame[i] && !shown.hasAttribute(ID))
                    shown.setAttribute(ID, String(frame[i]));
            });
            register(document);
            tagSheet = new CSSStyleSheet();
            document.adoptedStyleSheets = [...document.adoptedStyleSheets, tagSheet];
            this.showTags(showTags);
            document.designMode = 'on';
        },
        // What changed in one turn: patches in order, the tag markers (or
        // null), then the engine's selection (or null: [anchor, focus,
        // reveal]); false when a patch finds no place (the view then loads the
        // page anew).
        update(attributes, children, tags, selection) {
            if (!attributes.every(applyAttributes) || !children.every(applyChildren))
                return false;
            if (tags !== null)
                this.showTags(tags);
            if (selection !== null)
                this.select(...selection);
            handles.follow();
            return true;
        },
        showTags(show) {
            if (show)
                showTagMarkers();
            else
                tagSheet.replaceSync('');
        },
        // The engine's selection; reveal scrolls the caret into sight.
        select(anchor, focus, reveal) {
            const from = positionOf(anchor);
            const to = positionOf(focus);
            if (!from || !to)
                return;
            exchanged = JSON.stringify([anchor, focus]);
            getSelection().setBaseAndExtent(from.node, from.offset, to.node, to.offset);
            if (reveal)
                scrollToCaret();
        },
    };

    document.addEventListener('selectionchange', () => {
        if (!bridge)
            return;
        const selection = selectionToReport();
        if (selection)
            bridge.selectionChanged(selection);
    });

    document.addEventListener('keydown', event => {
        if (!bridge)
            return event.preventDefault();
        const selection = selectionToReport();
        if (NAVIGATION.has(event.keyCode) && !event.altKey) {
            bridge.navigationKey(true, event.keyCode, shiftState(event), selection);
            return;
        }
        event.preventDefault();
        // Every key is handed back, so that the input after it goes on.
        if (event.key === 'Dead' || event.keyCode === 229)
            bridge.keyDown(0, shiftState(event), '', selection);
        else
            bridge.keyDown(event.keyCode, shiftState(event), typedText(event), selection);
    }, true);

    document.addEventListener('keyup', event => {
        if (bridge && NAVIGATION.has(event.keyCode) && !event.altKey)
            bridge.navigationKey(false, event.keyCode, shiftState(event), selectionToReport());
        else
            event.preventDefault();
    }, true);

    document.addEventListener('click', event => {
        if (bridge && event.button === 0)
            bridge.clicked(selectionToReport());
    }, true);

    document.addEventListener('dblclick', event => {
        if (bridge && event.button === 0)
            bridge.doubleClicked(selectionToReport());
    }, true);

    // A picture that cannot be read shows the placeholder the view serves at
    // this address (PageSchemeHandler.cpp); a missing background shows
    // nothing, as in a browser.
    const MISSING_PICTURE = 'tessary:missing-picture';
    document.addEventListener('error', event => {
        const picture = event.target;
        if (picture.localName === 'img' && picture.getAttribute('src') !== MISSING_PICTURE)
            picture.src = MISSING_PICTURE;
    }, true);

    // The browser edits nothing itself.
    for (const type of ['beforeinput', 'paste', 'cut'])
        document.addEventListener(type, event => event.preventDefault(), true);

    // The selection the user drags, while the drag lasts: a drop on the page
    // moves it there (copies it, with Ctrl). Nothing else is dragged.
    let dragged = null;
    document.addEventListener('dragstart', event => {
        dragged = getSelection().isCollapsed ? null : currentSelection();
        if (!dragged)
            event.preventDefault();
    }, true);
    document.addEventListener('dragend', () => { dragged = null; }, true);

    document.addEventListener('drop', event => {
        event.preventDefault();
        if (!bridge)
            return;
        const caret = document.caretRangeFromPoint(event.clientX, event.clientY);
        const place = caret ? placeOf(caret.startContainer, caret.startOffset) : null;
        if (dragged) {
            if (place)
                bridge.moved(dragged, place, event.ctrlKey);
            dragged = null;
            return;
        }
        const data = event.dataTransfer;
        bridge.dropped(place, data.getData('text/html'), data.getData('text/plain'));
    }, true);

    // The view starts on the page once the browser has read all of it.
    new QWebChannel(qt.webChannelTransport, channel => {
        bridge = channel.objects.view;
        const ready = () => bridge.pageReady(location.href);
        if (document.readyState === 'loading')
            document.addEventListener('DOMContentLoaded', ready);
        else
            ready();
    });
})();
