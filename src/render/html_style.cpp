#include "render/html_style.hpp"

namespace tarnwick {

// The sections come in the order the figures stream (areas, NODE TOTALS,
// bill, charts); `order` shows them in the order a reader wants them.
const std::string_view html_style_sheet = R"css(
:root{color-scheme:light dark;--bg:#f6f5f1;--fg:#1c2330;--muted:#5a6372;--line:#d8dce2;
--panel:#fff;--head:#edf0f4;--bytes:#2b6cb0;--msgs:#c9671a;--rest:#8792a2;--warn:#b3261e}
@media (prefers-color-scheme:dark){:root{--bg:#14171c;--fg:#e4e7eb;--muted:#a1a9b5;
--line:#333a45;--panel:#1b1f26;--head:#242a33;--bytes:#6fa8ec;--msgs:#f0a25a;--rest:#7f8999;
--warn:#ff8a80}}
*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;background:var(--bg);color:var(--fg);
font:16px/1.5 system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans",sans-serif}
main{display:flex;flex-direction:column;gap:1.5rem;max-width:76rem;margin:0 auto;
padding:1.5rem 1rem 3rem}
main>*{min-width:0}
.opening{order:0}.charts{order:1}.node-totals{order:2}.bill{order:3}.areas{order:4}
h1{font-size:1.75rem;line-height:1.2;margin:0}
.report-title{display:block;font-size:1.2rem;font-weight:500;overflow-wrap:anywhere}
h2{font-size:1.25rem;line-height:1.3;margin:0 0 .75rem}
h3{font-size:1.05rem;line-height:1.3;margin:0 0 .6rem;overflow-wrap:anywhere}
p{margin:0 0 .75rem}
.made-by,.note,figcaption{color:var(--muted)}
.note,figcaption{font-size:.875rem}
nav{font-size:.95rem;margin-top:.75rem}
nav a{color:inherit;margin-right:1rem}
.panel{background:var(--panel);border:1px solid var(--line);border-radius:.5rem;padding:1rem}
.grid{display:grid;gap:1rem;grid-template-columns:repeat(auto-fit,minmax(min(100%,24rem),1fr))}
.area-list{display:grid;grid-template-columns:minmax(0,1fr);gap:1rem}
.area-body{display:flex;flex-wrap:wrap;gap:0 1.5rem;align-items:flex-start}
.area-body>*{min-width:0;max-width:100%}
.stat-files{margin:0;padding-left:1.25rem;overflow-wrap:anywhere}
.missing{color:var(--warn)}
.tag{display:inline-block;font-size:.75rem;font-weight:600;line-height:1.4;padding:0 .4rem;
margin-left:.4rem;border:1px solid currentColor;border-radius:.25rem;vertical-align:.1em}
.passthru{color:var(--muted)}
.table-wrap{overflow-x:auto;max-width:100%;margin-bottom:.75rem}
.table-wrap:last-child{margin-bottom:0}
table{border-collapse:collapse;font-size:.9rem}
th,td{padding:.3rem .65rem;border-bottom:1px solid var(--line);text-align:left;white-space:nowrap}
thead th{background:var(--head);font-weight:600}
tbody th{font-weight:500}
tfoot th,tfoot td{font-weight:700;border-bottom:none}
.num{text-align:right;font-variant-numeric:tabular-nums}
tbody th{position:sticky;left:0;background:var(--panel)}
thead th.num{text-align:right}
.none{color:var(--muted);font-style:italic;margin:0}
figure{margin:0}
figure h3{font-size:1rem}
.chart svg{display:block;width:100%;max-width:30rem;height:auto}
.chart text{font-family:system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;font-size:14px;
fill:var(--fg)}
.chart .value,.chart .legend{font-size:12px;fill:var(--muted);font-variant-numeric:tabular-nums}
.chart .end{text-anchor:end}
.chart .rest-label{font-style:italic}
.chart .passthru{fill-opacity:.4;stroke:var(--bytes);stroke-dasharray:3 2}
.chart .bytes{fill:var(--bytes)}.chart .msgs{fill:var(--msgs)}.chart .rest{fill:var(--rest)}
figcaption{margin-top:.5rem}
@media (max-width:32rem){main{padding:1rem .75rem 2rem}.panel{padding:.75rem}
table{font-size:.85rem}th,td{padding:.3rem .35rem}}
@media print{
:root{--bg:#fff;--fg:#000;--muted:#444;--line:#bbb;--panel:#fff;--head:#eee;--bytes:#1f4f8a;
--msgs:#a8550f;--rest:#777;--warn:#900}
body{font-size:10pt}
main{max-width:none;padding:0;gap:1rem}
nav{display:none}
.panel{border:none;padding:0}
.area,figure,tr{break-inside:avoid}
.table-wrap{overflow:visible}
tbody th{position:static}
thead{display:table-header-group}}
)css";

}  // namespace tarnwick
