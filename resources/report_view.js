// Runs beside every page in a report panel, in a world of its own. The report file keeps its
// established form; what makes it look right on screen and on paper is added here.
globalThis.reportView = (() => {
    const isReport = location.protocol === 'file:';
    const sheet = {width: 670, height: 1015}; // A4 within its margins, in CSS pixels
    const longestWaitForSite = 2000; // ms
    let retired = false;

    const drawings = () => [...document.images].slice(-2);

    if (isReport) {
        // A picture appears once it has arrived, so one from a missing site leaves no mark.
        const style = new CSSStyleSheet();
        style.replaceSync(`
            img:not([data-arrived]) { display: none }
            body, table { font: 14px "Noto Sans CJK SC", "Microsoft YaHei UI", sans-serif }
            td { padding: 1px 6px; overflow-wrap: break-word; max-width: 420px }
            td:first-child:not([colspan]) { white-space: nowrap }
            table { margin: auto }
            @media print { table { min-width: 70% } }`);
        document.adoptedStyleSheets = [style];
        document.addEventListener('load', event => event.target.dataset.arrived = '', true);
    }

    return {
        // The panel has asked for a new report.
        retire() {
            retired = true;
        },

        isLoaded() {
            if (retired || location.href === 'about:blank' || document.readyState === 'loading')
                return false;
            if (isReport && !drawings().every(image => 'arrived' in image.dataset))
                return false;
            return document.readyState === 'complete' || performance.now() > longestWaitForSite;
        },

        sharpen(...sources) {
            drawings().forEach((image, i) => {
                image.style.width ||= `${image.naturalWidth}px`;
                image.src = sources[i];
            });
        },

        fitOneSheet() {
            if (!isReport)
                return;
            const table = document.querySelector('table');
            const zoom = Math.min(1.25, sheet.width / table.offsetWidth, sheet.height / table.offsetHeight);
            const style = new CSSStyleSheet();
            style.replaceSync(`@media print { body { margin: 0; zoom: ${zoom} } }`);
            document.adoptedStyleSheets = [document.adoptedStyleSheets[0], style];
        },
    };
})();
