<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BuildingDesignBox</name>
    <message>
        <source>设计规范</source>
        <translation>Design code</translation>
    </message>
    <message>
        <source>无（只验算P-M-M比值）</source>
        <translation>None (P-M-M ratios only)</translation>
    </message>
    <message>
        <source>名称中含这些词的荷载组合为地震组合，用逗号或空格隔开。字母和数字的词须独立成词：E 匹配 “1.2D+1.3E”，不匹配 “DEAD”。</source>
        <translation>Load combinations whose names contain these words are seismic; separate them with commas or spaces. A word of letters and digits must stand alone: E matches &quot;1.2D+1.3E&quot;, not &quot;DEAD&quot;.</translation>
    </message>
    <message>
        <source>规范</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>抗震等级</source>
        <translation>Seismic grade</translation>
    </message>
    <message>
        <source>结构类型</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>柱位置</source>
        <translation>Column position</translation>
    </message>
    <message>
        <source>地震组合</source>
        <translation>Seismic combinations</translation>
    </message>
    <message>
        <source>“地震组合”为空：请写出地震组合名称中的词，如 “E, EX, EY, 地震”。</source>
        <translation>&quot;Seismic combinations&quot; is empty: write the words of the seismic combinations&apos; names, such as &quot;E, EX, EY, 地震&quot;.</translation>
    </message>
    <message>
        <source>第 %1 条规则的柱位置“%2”无效：可写 %3，或留空取整楼的柱位置。</source>
        <translation>The column position &quot;%2&quot; of rule %1 is not valid: write %3, or leave it blank for the building&apos;s position.</translation>
    </message>
</context>
<context>
    <name>BuildingPage</name>
    <message>
        <source>Zelqor整楼验算文件 (*.zbld)</source>
        <translation>Zelqor building check files (*.zbld)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>（未保存的整楼验算）</source>
        <translation>(unsaved building check)</translation>
    </message>
    <message>
        <source>整楼与规则</source>
        <translation>Building and rules</translation>
    </message>
    <message>
        <source>打开整楼文件…</source>
        <translation>Open building file…</translation>
    </message>
    <message>
        <source>保存整楼文件…</source>
        <translation>Save building file…</translation>
    </message>
    <message>
        <source>内力文件</source>
        <translation>Force file</translation>
    </message>
    <message>
        <source>ETABS 柱内力表（CSV）</source>
        <translation>ETABS column forces table (CSV)</translation>
    </message>
    <message>
        <source>浏览…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>截面文件</source>
        <translation>Section file</translation>
    </message>
    <message>
        <source>柱号</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>楼层</source>
        <translation>Stories</translation>
    </message>
    <message>
        <source>添加规则…</source>
        <translation>Add rule…</translation>
    </message>
    <message>
        <source>删除规则</source>
        <translation>Delete rule</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>验算</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>开始验算</source>
        <translation>Start check</translation>
    </message>
    <message>
        <source>尚未验算。</source>
        <translation>Not checked yet.</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>导出PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>验算结果（双击一行打开该柱）</source>
        <translation>Check results (double-click a row to open the column)</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>比值分布（单击筛选，双击打开）</source>
        <translation>Ratio map (click to filter, double-click to open)</translation>
    </message>
    <message>
        <source>还没有内力文件：请按“浏览…”选择 ETABS 导出的柱内力表（CSV 文件）。</source>
        <translation>No force file yet: press &quot;Browse…&quot; and choose the column forces table exported from ETABS (a CSV file).</translation>
    </message>
    <message>
        <source>还没有规则：请按“添加规则…”为柱选择截面文件（.zsec）。</source>
        <translation>No rules yet: press &quot;Add rule…&quot; to choose a section file (.zsec) for the columns.</translation>
    </message>
    <message>
        <source>第 %1 条规则没有截面文件：请在“截面文件”一栏写明截面文件（.zsec）的路径。</source>
        <translation>Rule %1 has no section file: write the path of a section file (.zsec) in the &quot;Section file&quot; column.</translation>
    </message>
    <message>
        <source>打开整楼验算文件</source>
        <translation>Open building check file</translation>
    </message>
    <message>
        <source>整楼验算.zbld</source>
        <translation>building-check.zbld</translation>
    </message>
    <message>
        <source>保存整楼验算文件</source>
        <translation>Save building check file</translation>
    </message>
    <message>
        <source>选择ETABS柱内力表</source>
        <translation>Choose ETABS column forces table</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>选择截面文件</source>
        <translation>Choose section file</translation>
    </message>
    <message>
        <source>Zelqor截面文件 (*.zsec)</source>
        <translation>Zelqor section files (*.zsec)</translation>
    </message>
    <message>
        <source>内力行 %1 行，截面 %2 种，已验算构件 %3 个。</source>
        <translation>%1 force rows, %2 sections, %3 members checked.</translation>
    </message>
    <message>
        <source>比值大于 1 的构件 %1 个。</source>
        <translation>Members with ratio above 1: %1.</translation>
    </message>
    <message>
        <source>比值大于 1 的构件 %1 个；最不利：楼层 %2，柱 %3，%4，比值 %5。</source>
        <translation>Members with ratio above 1: %1; governing: story %2, column %3, %4, ratio %5.</translation>
    </message>
    <message>
        <source>没有规则覆盖、未验算的构件 %1 个（表末灰色行）。</source>
        <translation>Members covered by no rule, not checked: %1 (grey rows at the end of the table).</translation>
    </message>
    <message>
        <source>截面“%1”：%2</source>
        <translation>Section &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1（楼层 %2，柱 %3）</source>
        <translation>%1 (story %2, column %3)</translation>
    </message>
    <message>
        <source>还没有验算结果：请先按“开始验算”。</source>
        <translation>No check results yet: press &quot;Start check&quot; first.</translation>
    </message>
    <message>
        <source>导出验算结果</source>
        <translation>Export check results</translation>
    </message>
    <message>
        <source>整楼验算.csv</source>
        <translation>building-check.csv</translation>
    </message>
    <message>
        <source>导出整楼验算报告</source>
        <translation>Export building check report</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>整楼验算.pdf</source>
        <translation>building-check.pdf</translation>
    </message>
    <message>
        <source>已过期：规则、内力文件或截面文件在验算之后已修改，请重新验算。
</source>
        <translation>Out of date: the rules, the force file or a section file changed after the check; check again.
</translation>
    </message>
    <message>
        <source>无法读取这个文件（%1）：请改正路径或重新选择。</source>
        <translation>This file cannot be read (%1): correct the path or choose the file again.</translation>
    </message>
    <message>
        <source>验算结果已过期：规则、内力文件或截面文件在验算之后已修改。请先按“开始验算”重新验算。</source>
        <translation>The results are out of date: the rules, the force file or a section file changed after the check. Press &quot;Start check&quot; to check again first.</translation>
    </message>
    <message>
        <source>第 %1 条规则的截面文件</source>
        <translation>section file of rule %1</translation>
    </message>
    <message>
        <source>整楼验算文件</source>
        <translation>building file</translation>
    </message>
    <message>
        <source>验算结果（已过期，请重新验算）</source>
        <translation>Check results (out of date: check again)</translation>
    </message>
    <message>
        <source>第 %1 条规则的长度“%2”无效：应为大于 0 的数（mm），或留空取构件两端测站的距离。</source>
        <translation>The length &quot;%2&quot; of rule %1 is not valid: it must be a number above 0 (mm), or blank for the distance between the member&apos;s end stations.</translation>
    </message>
    <message>
        <source>柱位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>长度(mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>规则按顺序匹配，第一条覆盖某构件的规则决定其截面。柱号和楼层用逗号隔开，范围用 ~ 连接，如 “C1, C3~C8”、“L1~L10”；留空表示全部。柱位置（中柱、边柱、角柱、框支柱）和长度（二阶效应的计算长度，mm）只用于设计规范验算，留空取整楼的柱位置和构件两端测站的距离。</source>
        <translation>Rules match in order: the first rule that covers a member gives its section. Separate column labels and stories with commas and join a range with ~, e.g. &quot;C1, C3~C8&quot;, &quot;L1~L10&quot;; leave blank for all. The column position (middle or side, corner, frame-supporting) and the length (the effective length of second-order effects, mm) serve the design code&apos;s checks only; blank takes the building&apos;s position and the distance between the member&apos;s end stations.</translation>
    </message>
    <message>
        <source>不满足的验算</source>
        <translation>Failed check</translation>
    </message>
    <message>
        <source>设计验算不满足的构件 %1 个；最不利：楼层 %2，柱 %3，%4（%5），利用率 %6。</source>
        <translation>Members failing a design check: %1; the worst: story %2, column %3, %4 (%5), utilisation %6.</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>section</translation>
    </message>
</context>
<context>
    <name>CurvaturePage</name>
    <message>
        <source>步</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>中和轴深度 (mm)</source>
        <translation>Neutral axis depth (mm)</translation>
    </message>
    <message>
        <source>混凝土达到极限应变</source>
        <translation>concrete reaches its ultimate strain</translation>
    </message>
    <message>
        <source>钢筋达到极限应变</source>
        <translation>steel reaches its ultimate strain</translation>
    </message>
    <message>
        <source>轴力无法平衡</source>
        <translation>axial force cannot be balanced</translation>
    </message>
    <message>
        <source>%1 = %2 1/m，%3 = %4 kN·m</source>
        <translation>%1 = %2 1/m, %3 = %4 kN·m</translation>
    </message>
    <message>
        <source>弯矩-曲率分析</source>
        <translation>Moment-curvature analysis</translation>
    </message>
    <message>
        <source>轴力 P (kN)</source>
        <translation>Axial force P (kN)</translation>
    </message>
    <message>
        <source>轴力 P：kN，受压为正；一个或几个以逗号分隔的轴力，每个轴力一条曲线（最多 6 条），须在 NMIN 与 NMAX 之间。</source>
        <translation>Axial force P: kN, compression positive; one or more axial forces separated by commas, one curve each (at most 6), between NMIN and NMAX.</translation>
    </message>
    <message>
        <source>按 0.1、0.3、0.5 NMAX 填入</source>
        <translation>Fill in 0.1, 0.3, 0.5 NMAX</translation>
    </message>
    <message>
        <source>弯矩方向角 (°)</source>
        <translation>Moment angle (°)</translation>
    </message>
    <message>
        <source>弯矩方向角：度，-360 到 360；0 为绕X轴（Mx），90 为绕Y轴（My）。</source>
        <translation>Moment angle: degrees, -360 to 360; 0 is about the X axis (Mx), 90 about the Y axis (My).</translation>
    </message>
    <message>
        <source>曲率步数</source>
        <translation>Curvature steps</translation>
    </message>
    <message>
        <source>曲率步数：从 0 到极限曲率的步数，1 到 100000 的整数。</source>
        <translation>Curvature steps: the number of steps from 0 to the ultimate curvature, an integer from 1 to 100000.</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>尚未计算。</source>
        <translation>Not computed yet.</translation>
    </message>
    <message>
        <source>曲线的各步（双击一行查看截面状态）</source>
        <translation>Steps of the curve (double-click a row to see the section state)</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>导出文本…</source>
        <translation>Export text…</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>弯矩方向角</source>
        <translation>Moment angle</translation>
    </message>
    <message>
        <source>已过期：截面或材料在计算之后已修改，请重新计算。
</source>
        <translation>Out of date: the section or the materials changed after the computation. Please compute again.
</translation>
    </message>
    <message>
        <source>P = %1 kN，方向角 %2°</source>
        <translation>P = %1 kN, angle %2°</translation>
    </message>
    <message>
        <source>控制极限：%1</source>
        <translation>Governing limit: %1</translation>
    </message>
    <message>
        <source>首次屈服：%1</source>
        <translation>First yield: %1</translation>
    </message>
    <message>
        <source>峰值：%1</source>
        <translation>Peak: %1</translation>
    </message>
    <message>
        <source>极限：%1</source>
        <translation>Ultimate: %1</translation>
    </message>
    <message>
        <source>曲率延性系数 φu/φy = %1</source>
        <translation>Curvature ductility φu/φy = %1</translation>
    </message>
    <message>
        <source>双折线屈服点：%1</source>
        <translation>Bilinear yield point: %1</translation>
    </message>
    <message>
        <source>双折线：无解（曲线下面积大于弹性线下面积）</source>
        <translation>Bilinear: no solution (the area under the curve exceeds the area under the elastic line)</translation>
    </message>
    <message>
        <source>轴力 %1 kN，第 %2 / %3 步</source>
        <translation>Axial force %1 kN, step %2 / %3</translation>
    </message>
    <message>
        <source>还没有弯矩-曲率曲线：请先按“计算”。</source>
        <translation>No moment-curvature curves yet: press &quot;Compute&quot; first.</translation>
    </message>
    <message>
        <source>导出弯矩-曲率曲线</source>
        <translation>Export moment-curvature curves</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>弯矩曲率.txt</source>
        <translation>moment-curvature.txt</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>弯矩曲率.csv</source>
        <translation>moment-curvature.csv</translation>
    </message>
    <message>
        <source>轴力 P</source>
        <translation>Axial force P</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>矩形混凝土柱 600×600，C40，12Φ25</source>
        <translation>Rectangular RC column 600×600, C40, 12Φ25</translation>
    </message>
    <message>
        <source>圆形混凝土柱 D800，C40，16Φ25</source>
        <translation>Circular RC column D800, C40, 16Φ25</translation>
    </message>
    <message>
        <source>矩形钢骨柱1 1000×1000，C50，十字型钢 H600×300</source>
        <translation>Rectangular SRC column 1 1000×1000, C50, cross steel H600×300</translation>
    </message>
    <message>
        <source>矩形钢骨柱2 800×800，C50，型钢 H500×300</source>
        <translation>Rectangular SRC column 2 800×800, C50, steel H500×300</translation>
    </message>
    <message>
        <source>圆形钢管混凝土柱 D800×20，C50，Q355</source>
        <translation>Circular CFST column D800×20, C50, Q355</translation>
    </message>
    <message>
        <source>矩形钢管混凝土柱 600×600×20，C50，Q355</source>
        <translation>Rectangular CFST column 600×600×20, C50, Q355</translation>
    </message>
    <message>
        <source>圆形钢骨柱 D1000，C50，十字型钢 H600×300</source>
        <translation>Circular SRC column D1000, C50, cross steel H600×300</translation>
    </message>
    <message>
        <source>矩形叠合柱 1200×1200，C60，钢管 D700×20</source>
        <translation>Rectangular composite column 1200×1200, C60, steel tube D700×20</translation>
    </message>
</context>
<context>
    <name>ForceFactors</name>
    <message>
        <source>输入参数</source>
        <translation>Set factors</translation>
    </message>
</context>
<context>
    <name>ForcesPage</name>
    <message>
        <source>内力放大系数</source>
        <translation>Force amplification factors</translation>
    </message>
    <message>
        <source>导入ETABS内力(CSV文件)</source>
        <translation>Import ETABS forces (CSV)</translation>
    </message>
    <message>
        <source>按表头列名导入(CSV文件)</source>
        <translation>Import by header names (CSV)</translation>
    </message>
    <message>
        <source>读取表头中名为 P、M3、M2 的列（ETABS 2016 及以后的表），不用左边的列号。</source>
        <translation>Reads the columns named P, M3 and M2 in the header (ETABS 2016 and later tables) instead of the column numbers on the left.</translation>
    </message>
    <message>
        <source>统计内力数据</source>
        <translation>Force statistics</translation>
    </message>
    <message>
        <source>导入内力组合的总数量</source>
        <translation>Number of imported force combinations</translation>
    </message>
</context>
<context>
    <name>HandlerRunner</name>
    <message>
        <source>内存不足，无法完成这一步：请减少网格数量或划分点数。</source>
        <translation>Out of memory, this step could not finish: use fewer mesh cells or division points.</translation>
    </message>
    <message>
        <source>发生未知错误，这一步没有完成。</source>
        <translation>An unknown error occurred; this step did not finish.</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>HoopDialog</name>
    <message>
        <source>箍筋形式</source>
        <translation>Hoops</translation>
    </message>
    <message>
        <source>矩形箍筋（含拉筋）</source>
        <translation>Rectangular hoops (with ties)</translation>
    </message>
    <message>
        <source>圆形箍筋</source>
        <translation>Circular hoops</translation>
    </message>
    <message>
        <source>螺旋箍筋</source>
        <translation>Spiral</translation>
    </message>
    <message>
        <source>从截面取核心尺寸和纵筋</source>
        <translation>Take core and bars from the section</translation>
    </message>
    <message>
        <source>填入 f&apos;l</source>
        <translation>Fill in f&apos;l</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>由箍筋计算 f&apos;l：%1</source>
        <translation>f&apos;l from the hoops: %1</translation>
    </message>
    <message>
        <source>沿X方向的箍筋肢数（含外圈箍筋的两肢和拉筋），在平行于Y的剖切处数得：ρx = nx·Ab/(s·dc)</source>
        <translation>Hoop legs running along X (the two of the perimeter hoop and the ties), counted across a cut parallel to Y: ρx = nx·Ab/(s·dc)</translation>
    </message>
    <message>
        <source>沿Y方向的箍筋肢数（含外圈箍筋的两肢和拉筋），在平行于X的剖切处数得：ρy = ny·Ab/(s·bc)</source>
        <translation>Hoop legs running along Y (the two of the perimeter hoop and the ties), counted across a cut parallel to X: ρy = ny·Ab/(s·bc)</translation>
    </message>
    <message>
        <source>平行于X的一边上的纵筋根数，两端角筋计入；每根纵筋都由箍筋角部或拉筋约束</source>
        <translation>Bars on a face parallel to X, the corner bars at both ends included; every bar is held by a hoop corner or a tie</translation>
    </message>
    <message>
        <source>f&apos;lx = ke·ρx·fyh = %1 MPa，f&apos;ly = ke·ρy·fyh = %2 MPa</source>
        <translation>f&apos;lx = ke·ρx·fyh = %1 MPa, f&apos;ly = ke·ρy·fyh = %2 MPa</translation>
    </message>
    <message>
        <source>f&apos;l = %1 MPa：取 f&apos;lx、f&apos;ly 中的较小值。本构按等侧向约束计算 f&apos;cc；Mander 图表中两向约束不等时的强度不低于按较小值的等约束强度，取较小值不会高估。</source>
        <translation>f&apos;l = %1 MPa: the smaller of f&apos;lx and f&apos;ly. The law works out f&apos;cc for equal lateral confinement; in Mander&apos;s chart the strength under unequal confinement is never below that under equal confinement at the smaller, so the smaller never overstates it.</translation>
    </message>
    <message>
        <source>s&apos; = s − dh = %1 mm；ρcc = %2；ke = %3；ρs = %4</source>
        <translation>s&apos; = s − dh = %1 mm; ρcc = %2; ke = %3; ρs = %4</translation>
    </message>
    <message>
        <source>f&apos;l = ½·ke·ρs·fyh = %1 MPa</source>
        <translation>f&apos;l = ½·ke·ρs·fyh = %1 MPa</translation>
    </message>
    <message>
        <source>f&apos;l 超过本区 fc（%1 MPa）的 0.3 倍（%2 MPa）：Mander 本构只标定到这里，填入后计算时将拒绝。</source>
        <translation>f&apos;l is above 0.3 times this zone&apos;s fc (%1 MPa), %2 MPa: Mander&apos;s law is calibrated only up to there, and a computation will refuse it.</translation>
    </message>
    <message>
        <source>s&apos; = s − dh = %1 mm；w&apos;x = %2 mm，w&apos;y = %3 mm</source>
        <translation>s&apos; = s − dh = %1 mm; w&apos;x = %2 mm, w&apos;y = %3 mm</translation>
    </message>
    <message>
        <source>Σw&apos;²/(6·bc·dc) = %1；ρcc = %2；ke = %3</source>
        <translation>Σw&apos;²/(6·bc·dc) = %1; ρcc = %2; ke = %3</translation>
    </message>
    <message>
        <source>ρx = %1，ρy = %2</source>
        <translation>ρx = %1, ρy = %2</translation>
    </message>
</context>
<context>
    <name>ImageBox</name>
    <message>
        <source>已过期</source>
        <translation>Out of date</translation>
    </message>
</context>
<context>
    <name>LawNotes</name>
    <message>
        <source>导出：%1</source>
        <translation>Derived: %1</translation>
    </message>
    <message>
        <source>警告：%1</source>
        <translation>Warning: %1</translation>
    </message>
</context>
<context>
    <name>LawPage</name>
    <message>
        <source>刷新曲线</source>
        <translation>Redraw curves</translation>
    </message>
    <message>
        <source>箍筋…</source>
        <translation>Hoops…</translation>
    </message>
    <message>
        <source>由箍筋的直径、间距、肢数和屈服强度按 Mander 的有效约束核心计算 f&apos;l</source>
        <translation>Work out f&apos;l from the hoops&apos; diameter, spacing, legs and yield strength by Mander&apos;s effectively confined core</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>截面分析程序 v1.4</source>
        <translation>Section analysis v1.4</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Zelqor 版本 %1</source>
        <translation>Zelqor version %1</translation>
    </message>
    <message>
        <source>ZELQOR v1.4(截面分析程序)正式版(2020-04-20)</source>
        <translation>ZELQOR v1.4 (section analysis) release (2020-04-20)</translation>
    </message>
</context>
<context>
    <name>MmPage</name>
    <message>
        <source>输入轴力</source>
        <translation>Set axial force</translation>
    </message>
    <message>
        <source>X方向PM曲线</source>
        <translation>P-M curve, X</translation>
    </message>
    <message>
        <source>Y方向PM曲线</source>
        <translation>P-M curve, Y</translation>
    </message>
    <message>
        <source>计算参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>迭代设置</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>显示PM曲线</source>
        <translation>Show P-M curve</translation>
    </message>
    <message>
        <source>生成MM曲线</source>
        <translation>Generate Mx-My</translation>
    </message>
    <message>
        <source>显示内力点</source>
        <translation>Show forces</translation>
    </message>
    <message>
        <source>导出文本</source>
        <translation>Export text</translation>
    </message>
    <message>
        <source>保存MM图片</source>
        <translation>Save MM picture</translation>
    </message>
</context>
<context>
    <name>OpenSeesPage</name>
    <message>
        <source>OPENSEES纤维截面命令流</source>
        <translation>OpenSees fiber section commands</translation>
    </message>
    <message>
        <source>生成OPENSEES代码</source>
        <translation>Generate OpenSees code</translation>
    </message>
</context>
<context>
    <name>PlotWindow</name>
    <message>
        <source>适合窗口</source>
        <translation>Fit window</translation>
    </message>
    <message>
        <source>等比例</source>
        <translation>Equal scale</translation>
    </message>
    <message>
        <source>导出尺寸</source>
        <translation>Export size</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>滚动鼠标滚轮缩放，按住左键拖动平移</source>
        <translation>Scroll the mouse wheel to zoom, drag with the left button to pan</translation>
    </message>
    <message>
        <source>无法写入图片文件“%1”：文件名应以 .png、.svg 或 .pdf 结尾，且文件夹可以写入。</source>
        <translation>Cannot write the picture file &quot;%1&quot;: the file name must end in .png, .svg or .pdf and the folder must be writable.</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>PNG图片 (*.png);;SVG图形 (*.svg);;PDF文件 (*.pdf)</source>
        <translation>PNG images (*.png);;SVG drawings (*.svg);;PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PmPage</name>
    <message>
        <source>X方向PM曲线(角度=0度)</source>
        <translation>P-M curve, X direction (angle = 0°)</translation>
    </message>
    <message>
        <source>Y方向PM曲线(角度=90度)</source>
        <translation>P-M curve, Y direction (angle = 90°)</translation>
    </message>
    <message>
        <source>计算参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>迭代设置</source>
        <translation>Iteration</translation>
    </message>
    <message>
        <source>绘制PM</source>
        <translation>Draw P-M</translation>
    </message>
    <message>
        <source>显示内力点</source>
        <translation>Show forces</translation>
    </message>
    <message>
        <source>导出文本</source>
        <translation>Export text</translation>
    </message>
    <message>
        <source>保存PMX图片</source>
        <translation>Save PMX picture</translation>
    </message>
    <message>
        <source>保存PMY图片</source>
        <translation>Save PMY picture</translation>
    </message>
</context>
<context>
    <name>SectionPage</name>
    <message>
        <source>输入参数</source>
        <translation>Input parameters</translation>
    </message>
    <message>
        <source>钢管布置</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>钢筋分布</source>
        <translation>Bar layout</translation>
    </message>
    <message>
        <source>内置型钢或钢管</source>
        <translation>Encased steel shape or tube</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>截面总面积</source>
        <translation>Section area</translation>
    </message>
    <message>
        <source>混凝土面积</source>
        <translation>Concrete area</translation>
    </message>
    <message>
        <source>钢筋总面积</source>
        <translation>Bar area</translation>
    </message>
    <message>
        <source>配筋率(%)</source>
        <translation>Bar ratio (%)</translation>
    </message>
    <message>
        <source>型钢总面积</source>
        <translation>Steel shape area</translation>
    </message>
    <message>
        <source>含钢率(%)</source>
        <translation>Steel ratio (%)</translation>
    </message>
    <message>
        <source>截面类型</source>
        <translation>Section type</translation>
    </message>
    <message>
        <source>输入截面</source>
        <translation>Build section</translation>
    </message>
    <message>
        <source>打开使用说明</source>
        <translation>Open the user guide</translation>
    </message>
</context>
<context>
    <name>StateWindow</name>
    <message>
        <source>%1 - 截面状态 - Zelqor</source>
        <translation>%1 - Section state - Zelqor</translation>
    </message>
</context>
<context>
    <name>SurfacePage</name>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>比值</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>楼层</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>柱号</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>荷载组合</source>
        <translation>Load combo</translation>
    </message>
    <message>
        <source>绘制PMM曲面</source>
        <translation>Fit PMM surface</translation>
    </message>
    <message>
        <source>输入比例</source>
        <translation>Set scales</translation>
    </message>
    <message>
        <source>生成三维PMM曲面图</source>
        <translation>Generate 3D PMM surface</translation>
    </message>
    <message>
        <source>承载力验算</source>
        <translation>Capacity check</translation>
    </message>
    <message>
        <source>验算内力组合</source>
        <translation>Check combinations</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>单击一行：在图中标出该组合；双击：查看该组合方向上的承载力状态</source>
        <translation>Click a row: mark the combination on the pictures; double-click: the section&apos;s state at capacity in its direction</translation>
    </message>
    <message>
        <source>生成三维PMM曲面后，按“验算内力组合”求每个内力组合的需求/承载力比值。</source>
        <translation>After generating the 3D PMM surface, press &quot;Check combinations&quot; for the demand/capacity ratio of every force combination.</translation>
    </message>
    <message>
        <source>承载力验算（已过期）</source>
        <translation>Capacity check (out of date)</translation>
    </message>
    <message>
        <source>还没有与当前曲面对应的验算结果：请先按“验算内力组合”。</source>
        <translation>No capacity check of the current surface yet: press &quot;Check combinations&quot; first.</translation>
    </message>
    <message>
        <source>导出验算表</source>
        <translation>Export capacity check</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>承载力验算.csv</source>
        <translation>capacity-check.csv</translation>
    </message>
    <message>
        <source>按 GB 50010 / GB 50011 验算：%1。</source>
        <translation>Checked by GB 50010 / GB 50011: %1.</translation>
    </message>
    <message>
        <source>控制验算：%1（%2），利用率 %3。</source>
        <translation>Governing check: %1 (%2), utilisation %3.</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>section</translation>
    </message>
    <message>
        <source>超出承载力</source>
        <translation>beyond capacity</translation>
    </message>
    <message>
        <source>无（只验算P-M-M比值）</source>
        <translation>None (P-M-M ratios only)</translation>
    </message>
    <message>
        <source>设计验算</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>设计结论</source>
        <translation>Design verdict</translation>
    </message>
    <message>
        <source>控制验算</source>
        <translation>Governing check</translation>
    </message>
</context>
<context>
    <name>UiControls</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>停止正在进行的计算（Esc）</source>
        <translation>Stop the running computation (Esc)</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <source>截面“%1”的输入已修改，是否保存？</source>
        <translation>The input of section &quot;%1&quot; has changed. Save it?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>design</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
</TS>
