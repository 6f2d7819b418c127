<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>cli</name>
    <message>
        <source>“--level”为 %1，超出允许范围：%2。</source>
        <translation>&quot;--level&quot; is %1, out of range: %2.</translation>
    </message>
    <message>
        <source>“--section”没有给出文件名：请写出截面文件（.zsec）的路径，或去掉这个选项以使用默认截面。</source>
        <translation>&quot;--section&quot; has no file name: give the path of a section file (.zsec), or drop this option to use the default section.</translation>
    </message>
    <message>
        <source>“--type”为 %1，超出允许范围：截面类型应为 1 到 %2。</source>
        <translation>&quot;--type&quot; is %1, out of range: the section type must be 1 to %2.</translation>
    </message>
    <message>
        <source>“--set %1”的格式不对：应写成 控件名=文本，例如 --set Edit1=1800。</source>
        <translation>&quot;--set %1&quot; is malformed: write CONTROL=TEXT, e.g. --set Edit1=1800.</translation>
    </message>
    <message>
        <source>内存不足，无法完成这一步：请减少网格数量或划分点数。</source>
        <translation>Out of memory, this step cannot be completed: reduce the mesh size or the number of division points.</translation>
    </message>
    <message>
        <source>整楼验算：内力文件“%1”，内力行 %2 行，截面 %3 种</source>
        <translation>Building check: force file &quot;%1&quot;, %2 force rows, %3 sections</translation>
    </message>
    <message>
        <source>已验算构件 %1 个，比值大于 1 的构件 %2 个，未指定截面的构件 %3 个</source>
        <translation>%1 members checked, %2 with a ratio above 1, %3 without a section</translation>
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
        <source>截面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>控制组合</source>
        <translation>Governing case</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>比值</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>超限组合</source>
        <translation>Exceeding</translation>
    </message>
    <message>
        <source>未指定截面的构件（没有规则覆盖，未验算）：</source>
        <translation>Members without a section (no rule covers them, not checked):</translation>
    </message>
    <message>
        <source>楼层 %1，柱 %2（%3 行内力）</source>
        <translation>Story %1, column %2 (%3 force rows)</translation>
    </message>
    <message>
        <source>截面“%1”：%2</source>
        <translation>Section &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>截面总面积</source>
        <translation>Total section area</translation>
    </message>
    <message>
        <source>混凝土面积</source>
        <translation>Concrete area</translation>
    </message>
    <message>
        <source>钢筋总面积</source>
        <translation>Total rebar area</translation>
    </message>
    <message>
        <source>型钢总面积</source>
        <translation>Total steel shape area</translation>
    </message>
    <message>
        <source>配筋率(%)</source>
        <translation>Rebar ratio (%)</translation>
    </message>
    <message>
        <source>含钢率(%)</source>
        <translation>Steel ratio (%)</translation>
    </message>
    <message>
        <source>mphi 需要“--level”：轴力水平 P（kN，受压为正）。</source>
        <translation>mphi needs &quot;--level&quot;: the axial level P (kN, compression positive).</translation>
    </message>
    <message>
        <source>mphi 需要“--angle”：弯矩方向角（度，0 为绕X轴 Mx，90 为绕Y轴 My）。</source>
        <translation>mphi needs &quot;--angle&quot;: the bending direction angle (degrees, 0 about the X axis Mx, 90 about the Y axis My).</translation>
    </message>
    <message>
        <source>“--gj %1”只用于三维模型的截面：请同时写 --3d。</source>
        <translation>&quot;--gj %1&quot; is only for sections of 3D models: also give --3d.</translation>
    </message>
    <message>
        <source>state 需要“--level”：轴力水平 P（kN，受压为正）。</source>
        <translation>state needs &quot;--level&quot;: the axial level P (kN, compression positive).</translation>
    </message>
    <message>
        <source>state 需要“--step K”（曲线的第 K 步）或“--ultimate”（极限状态），二者取一。</source>
        <translation>state needs either &quot;--step K&quot; (step K of the curve) or &quot;--ultimate&quot; (the ultimate state), not both.</translation>
    </message>
    <message>
        <source>轴力 %1 kN，第 %2 / %3 步</source>
        <translation>Axial force %1 kN, step %2 / %3</translation>
    </message>
    <message>
        <source>内存不足，程序无法运行。</source>
        <translation>Out of memory, the program cannot run.</translation>
    </message>
    <message>
        <source>警告：</source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：应为 -360 到 360 之间的角度（度）。</source>
        <translation>&quot;%1&quot; is %2, out of range: must be an angle between -360 and 360 (degrees).</translation>
    </message>
    <message>
        <source>“%1”为 %2，超出允许范围：应为 %3 到 %4 的整数。</source>
        <translation>&quot;%1&quot; is %2, out of range: must be an integer from %3 to %4.</translation>
    </message>
    <message>
        <source>“--columns”为%1：只能是 auto（按表头的名称找 P、M3、M2 列）；不写这个选项则用 Edit54 到 Edit56 的列号。</source>
        <translation>&quot;--columns&quot; is %1: it can only be auto (find the columns P, M3 and M2 by their header names); without the option the column numbers of Edit54 to Edit56 are used.</translation>
    </message>
    <message>
        <source>无法写出结果：标准输出写入失败（%1）。</source>
        <translation>The results could not be written: writing to standard output failed (%1).</translation>
    </message>
    <message>
        <source>无法写出结果：标准输出写入失败。</source>
        <translation>The results could not be written: writing to standard output failed.</translation>
    </message>
    <message>
        <source>计算中… %1%</source>
        <translation>Computing… %1%</translation>
    </message>
    <message>
        <source>整楼验算文件</source>
        <translation>building file</translation>
    </message>
    <message>
        <source>内力文件</source>
        <translation>force file</translation>
    </message>
    <message>
        <source>第 %1 条规则的截面文件</source>
        <translation>section file of rule %1</translation>
    </message>
    <message>
        <source>%1不是图片的种类：应为 %2 之一。</source>
        <translation>%1 is not a kind of picture: use one of %2.</translation>
    </message>
    <message>
        <source>“%1”的文件%2的扩展名不是图片格式：应为 .png（PNG）、.jpg 或 .jpeg（JPEG）。</source>
        <translation>The file %2 of &quot;%1&quot; does not end as a picture: use .png (PNG), .jpg or .jpeg (JPEG).</translation>
    </message>
    <message>
        <source>无法把图片编码为 PNG。</source>
        <translation>The picture could not be encoded as PNG.</translation>
    </message>
    <message>
        <source>用 zelqor-cli --help 查看用法。</source>
        <translation>See zelqor-cli --help.</translation>
    </message>
    <message>
        <source>%1不是 zelqor-cli 的命令：可用的命令有 %2。</source>
        <translation>%1 is not a command of zelqor-cli: the commands are %2.</translation>
    </message>
    <message>
        <source>没有给出命令：请在选项之后写出一个命令（%1）。%2</source>
        <translation>No command was given: write one after the options (%1). %2</translation>
    </message>
    <message>
        <source>缺少“%1”：这个命令必须给出它。%2</source>
        <translation>&quot;%1&quot; is missing: this command needs it. %2</translation>
    </message>
    <message>
        <source>这个命令不认识参数%1。%2</source>
        <translation>This command does not take the argument %1. %2</translation>
    </message>
    <message>
        <source>“%1”后面缺少它的值。%2</source>
        <translation>&quot;%1&quot; is missing its value. %2</translation>
    </message>
    <message>
        <source>命令行有误（%1）。%2</source>
        <translation>The command line is wrong (%1). %2</translation>
    </message>
    <message>
        <source>“--step”为 %1，超出允许范围：应为 1 到 %2（--steps）的整数。</source>
        <translation>&quot;--step&quot; is %1, out of range: must be an integer from 1 to %2 (--steps).</translation>
    </message>
    <message>
        <source>已验算构件 %1 个，设计验算不满足的构件 %2 个，未指定截面的构件 %3 个</source>
        <translation>%1 members checked, %2 failing a design check, %3 without a section</translation>
    </message>
    <message>
        <source>设计结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>控制验算</source>
        <translation>Governing check</translation>
    </message>
    <message>
        <source>利用率</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>按 GB 50010 / GB 50011 验算：%1</source>
        <translation>Checked by GB 50010 / GB 50011: %1</translation>
    </message>
    <message>
        <source>；控制验算：%1（%2）</source>
        <translation>; governing check: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>plots</name>
    <message>
        <source>楼层</source>
        <translation>Story</translation>
    </message>
    <message>
        <source>大于 1</source>
        <translation>Above 1</translation>
    </message>
    <message>
        <source>未指定截面</source>
        <translation>No section</translation>
    </message>
    <message>
        <source>无内力</source>
        <translation>No forces</translation>
    </message>
    <message>
        <source>内力文件有 %1 个楼层、%2 个柱号，比值分布图将宽 %3、高 %4 像素，超过 %5 像素，无法绘制：请把整楼分成几组分别验算。</source>
        <translation>The force file has %1 stories and %2 columns; the ratio map would be %3 wide and %4 high in pixels, more than %5 pixels, and cannot be drawn: split the building into groups and check them separately.</translation>
    </message>
    <message>
        <source>超限</source>
        <translation>Exceeds</translation>
    </message>
    <message>
        <source>截面文件</source>
        <translation>Section file</translation>
    </message>
    <message>
        <source>PM曲线点数</source>
        <translation>PM points</translation>
    </message>
    <message>
        <source>MM曲线点数</source>
        <translation>MM points</translation>
    </message>
    <message>
        <source>超限/组合</source>
        <translation>Exceeding/comb.</translation>
    </message>
    <message>
        <source>柱号</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>内力行数</source>
        <translation>Force rows</translation>
    </message>
    <message>
        <source>%1 整楼验算</source>
        <translation>%1 Building check</translation>
    </message>
    <message>
        <source>%1&#x3000;&#x3000;生成日期：%2</source>
        <translation>%1    Date: %2</translation>
    </message>
    <message>
        <source>%1 整楼验算&#x3000;%2&#x3000;%3</source>
        <translation>%1 Building check  %2  %3</translation>
    </message>
    <message>
        <source>1 概况</source>
        <translation>1 Overview</translation>
    </message>
    <message>
        <source>内力文件：%1。内力行 %2 行，楼层 %3 个，柱号 %4 个，截面 %5 种。已验算构件 %6 个，其中控制组合比值大于 1 的 %7 个；没有规则覆盖、未验算的构件 %8 个。每个构件（一个楼层的一根柱）的每一行内力都按承载力验算的方法与其截面的PMM曲面比较，比值最大（或超出轴力范围）的一行为控制组合。</source>
        <translation>Force file: %1. %2 force rows, %3 stories, %4 columns, %5 sections. %6 members checked, %7 of them with a governing ratio above 1; %8 members not covered by any rule and not checked. Every force row of each member (one column of one story) is compared with the PMM surface of its section as in the capacity check; the row with the largest ratio (or beyond the axial range) is the governing combination.</translation>
    </message>
    <message>
        <source>2 比值分布</source>
        <translation>2 Ratio map</translation>
    </message>
    <message>
        <source>各楼层各柱的控制组合比值</source>
        <translation>Governing ratio of each column of each story</translation>
    </message>
    <message>
        <source>3 验算结果（最不利在前）</source>
        <translation>3 Results (worst first)</translation>
    </message>
    <message>
        <source>尚无弯矩-曲率曲线</source>
        <translation>No moment-curvature curve yet</translation>
    </message>
    <message>
        <source>● 首次屈服  ▲ 峰值  ■ 极限  虚线 双折线（φ 以 0.001 1/m 计）</source>
        <translation>● first yield  ▲ peak  ■ ultimate  dashed: bilinear (φ in 0.001 1/m)</translation>
    </message>
    <message>
        <source>无法把图片编码为 JPEG。</source>
        <translation>Cannot encode the picture as JPEG.</translation>
    </message>
    <message>
        <source>应变范围为零，无法绘制曲线</source>
        <translation>Zero strain range, cannot draw</translation>
    </message>
    <message>
        <source>应力全部相等，无法绘制曲线</source>
        <translation>All stresses equal, cannot draw</translation>
    </message>
    <message>
        <source>混凝土本构的组号“%1”无效：应为 1、2 或 3。</source>
        <translation>Concrete law group &quot;%1&quot; is invalid: must be 1, 2 or 3.</translation>
    </message>
    <message>
        <source>钢材本构的组号“%1”无效：应为 1 或 2。</source>
        <translation>Steel law group &quot;%1&quot; is invalid: must be 1 or 2.</translation>
    </message>
    <message>
        <source>尚无MM曲线</source>
        <translation>No MM curve yet</translation>
    </message>
    <message>
        <source>尚未绘制曲线</source>
        <translation>No curve drawn yet</translation>
    </message>
    <message>
        <source>曲线范围为零，无法绘制</source>
        <translation>The curve range is zero, cannot draw</translation>
    </message>
    <message>
        <source>尚无PM曲线</source>
        <translation>No PM curve yet</translation>
    </message>
    <message>
        <source>还没有截面：请先按“输入截面”生成截面，再生成分析报告。</source>
        <translation>No section yet: press &quot;Input section&quot; to generate the section first, then generate the report.</translation>
    </message>
    <message>
        <source>截面输入在上次计算之后已修改：请先按“输入截面”或“绘制PM”重新计算，再生成分析报告。</source>
        <translation>The section inputs changed after the last computation: press &quot;Input section&quot; or &quot;Draw PM&quot; to recompute first, then generate the report.</translation>
    </message>
    <message>
        <source>材料本构在上次计算之后已修改：请先按“绘制PM”重新计算，再生成分析报告。</source>
        <translation>The material laws changed after the last computation: press &quot;Draw PM&quot; to recompute first, then generate the report.</translation>
    </message>
    <message>
        <source>%1 分析报告</source>
        <translation>%1 Analysis report</translation>
    </message>
    <message>
        <source>%1 分析报告&#x3000;%2&#x3000;%3</source>
        <translation>%1 Analysis report  %2  %3</translation>
    </message>
    <message>
        <source>导出：%1</source>
        <translation>Derived: %1</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>本构类型</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>Not chosen</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>1 截面</source>
        <translation>1 Section</translation>
    </message>
    <message>
        <source>%1（类型 %2），%3，纤维数量 NFib = %4。长度单位 mm。</source>
        <translation>%1 (type %2), %3, number of fibers NFib = %4. Lengths in mm.</translation>
    </message>
    <message>
        <source>输入值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>截面图</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>统计信息</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>截面总面积</source>
        <translation>Total section area</translation>
    </message>
    <message>
        <source>钢筋总面积</source>
        <translation>Total rebar area</translation>
    </message>
    <message>
        <source>型钢总面积</source>
        <translation>Total steel shape area</translation>
    </message>
    <message>
        <source>混凝土面积</source>
        <translation>Concrete area</translation>
    </message>
    <message>
        <source>配筋率(%)</source>
        <translation>Rebar ratio (%)</translation>
    </message>
    <message>
        <source>含钢率(%)</source>
        <translation>Steel ratio (%)</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>已扣除钢筋和型钢占用的混凝土：混凝土面积为净面积；每根钢筋和型钢纤维的位置上按其所在区的混凝土本构计入一根面积为负的扣除纤维（NFib 含扣除纤维）。</source>
        <translation>The concrete taken by the rebars and steel shapes is deducted: the concrete area is the net area; at each rebar and steel shape fiber a deduction fiber of negative area with the concrete law of its zone is added (NFib includes the deduction fibers).</translation>
    </message>
    <message>
        <source>2 材料本构</source>
        <translation>2 Material laws</translation>
    </message>
    <message>
        <source>本截面纤维所用的材料。应力单位 MPa，应变为比值；本构曲线中混凝土以受压为正，钢材画受拉段，横轴为应变的千分数。</source>
        <translation>The materials the fibers of this section use. Stresses in MPa, strains as ratios; in the law curves concrete is positive in compression and steel is drawn in tension; the horizontal axis is the strain in thousandths.</translation>
    </message>
    <message>
        <source>3 PM曲线</source>
        <translation>3 PM curves</translation>
    </message>
    <message>
        <source>轴压承载力 NMAX = %1 kN，轴拉承载力 NMIN = %2 kN（受压为正）；轴力划分点数 NPM = %3。</source>
        <translation>Axial compression capacity NMAX = %1 kN, axial tension capacity NMIN = %2 kN (compression positive); axial division points NPM = %3.</translation>
    </message>
    <message>
        <source>蓝色小圆圈为导入的 %1 个内力组合（乘放大系数，弯矩取绝对值）。</source>
        <translation>The small blue circles are the %1 imported force combinations (amplified, moments as absolute values).</translation>
    </message>
    <message>
        <source>紫色水平线为MM曲线的轴力水平 P = %1 kN。</source>
        <translation>The purple horizontal line is the axial level of the MM curve, P = %1 kN.</translation>
    </message>
    <message>
        <source>X方向PM曲线(角度=0度)</source>
        <translation>PM curve, X direction (angle = 0°)</translation>
    </message>
    <message>
        <source>Y方向PM曲线(角度=90度)</source>
        <translation>PM curve, Y direction (angle = 90°)</translation>
    </message>
    <message>
        <source>4 MM曲线</source>
        <translation>4 MM curve</translation>
    </message>
    <message>
        <source>尚未生成MM曲线。</source>
        <translation>No MM curve generated yet.</translation>
    </message>
    <message>
        <source>轴力水平 P = %1 kN，MM曲线划分点数 NMM = %2。</source>
        <translation>Axial level P = %1 kN, MM curve division points NMM = %2.</translation>
    </message>
    <message>
        <source>灰色点为全部内力组合，蓝色圆圈为轴力在 P ± %1 kN 之内的组合。</source>
        <translation>The grey dots are all force combinations; the blue circles are those with an axial force within P ± %1 kN.</translation>
    </message>
    <message>
        <source>Mx-My曲线 (P = %1 kN)</source>
        <translation>Mx-My curve (P = %1 kN)</translation>
    </message>
    <message>
        <source>5 内力</source>
        <translation>5 Forces</translation>
    </message>
    <message>
        <source>未导入内力组合。</source>
        <translation>No force combinations imported.</translation>
    </message>
    <message>
        <source>内力文件：%1</source>
        <translation>Force file: %1</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>内力</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>读取列数</source>
        <translation>Column read</translation>
    </message>
    <message>
        <source>放大倍数</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>轴力P</source>
        <translation>Axial P</translation>
    </message>
    <message>
        <source>弯矩MX</source>
        <translation>Moment MX</translation>
    </message>
    <message>
        <source>弯矩MY</source>
        <translation>Moment MY</translation>
    </message>
    <message>
        <source>内力统计（kN、kN·m，未乘放大系数）</source>
        <translation>Force statistics (kN, kN·m, not amplified)</translation>
    </message>
    <message>
        <source>6 分析设置</source>
        <translation>6 Analysis settings</translation>
    </message>
    <message>
        <source>注意：%1</source>
        <translation>Note: %1</translation>
    </message>
    <message>
        <source>7 承载力验算</source>
        <translation>7 Capacity check</translation>
    </message>
    <message>
        <source>未进行承载力验算（需先导入内力并生成三维PMM曲面）。</source>
        <translation>No capacity check done (import forces and generate the 3D PMM surface first).</translation>
    </message>
    <message>
        <source>表中列出控制性最强的前 %1 个组合（共 %2 个）；完整的表格可用 zelqor-cli check 输出。</source>
        <translation>The table lists the %1 most critical combinations (of %2); the full table is printed by zelqor-cli check.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>比值</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>第 %1 页 / 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>无法生成 PDF 报告：PDF 输出无法开始。</source>
        <translation>Cannot create the PDF report: the PDF output cannot start.</translation>
    </message>
    <message>
        <source>截面类型：未定</source>
        <translation>Section type: not set</translation>
    </message>
    <message>
        <source>截面类型：%1</source>
        <translation>Section type: %1</translation>
    </message>
    <message>
        <source>外径 D = %1 mm</source>
        <translation>Outer diameter D = %1 mm</translation>
    </message>
    <message>
        <source>外形尺寸 B × H = %1 × %2 mm</source>
        <translation>Outer size B × H = %1 × %2 mm</translation>
    </message>
    <message>
        <source>截面尺寸必须大于 0，无法绘制。</source>
        <translation>The section dimensions must be greater than 0, cannot draw.</translation>
    </message>
    <message>
        <source>ε0 = %1   φ = %2 1/m   方向角 %3°</source>
        <translation>ε0 = %1   φ = %2 1/m   angle %3°</translation>
    </message>
    <message>
        <source>中和轴</source>
        <translation>Neutral axis</translation>
    </message>
    <message>
        <source>沿弯曲方向的应变</source>
        <translation>Strain profile</translation>
    </message>
    <message>
        <source>蓝：受压  红：受拉（颜色深浅按同类材料的最大 |σ|）  ● 黑框：钢材已屈服</source>
        <translation>Blue: compression  Red: tension (shade by max |σ| per material)  ● black frame: steel yielded</translation>
    </message>
    <message>
        <source>纤维应变 最小 %1，最大 %2；受压区高度 %3 mm</source>
        <translation>Fiber strain min %1, max %2; compression zone depth %3 mm</translation>
    </message>
    <message>
        <source>内力值 = </source>
        <translation>Forces = </translation>
    </message>
    <message>
        <source>ZELQOR v1.4(截面分析程序)</source>
        <translation>ZELQOR v1.4 (section analysis program)</translation>
    </message>
    <message>
        <source>截面文件：无（输入未保存为截面文件）。</source>
        <translation>Section file: none (the inputs were not saved as a section file).</translation>
    </message>
    <message>
        <source>截面文件：%1（读入或保存后输入又有修改）。</source>
        <translation>Section file: %1 (the inputs were changed after it was read or saved).</translation>
    </message>
    <message>
        <source>截面文件：%1。</source>
        <translation>Section file: %1.</translation>
    </message>
    <message>
        <source>比值为组合弯矩与同一轴力下承载力曲线在同一方向的半径之比（P、MX、MY 已乘放大系数），控制组合在前；比值不大于 1 的组合判定为“满足”，比值大于 1 或轴力超出承载范围的组合以红色标为“超限”。</source>
        <translation>The ratio is the combination&apos;s moment over the radius of the capacity curve at the same axial force in the same direction (P, MX, MY amplified), governing first; combinations with a ratio of at most 1 are &quot;OK&quot;, those with a ratio above 1 or an axial force beyond the capacity range are marked in red as &quot;Exceeds&quot;.</translation>
    </message>
    <message>
        <source>荷载组合</source>
        <translation>Load combo</translation>
    </message>
    <message>
        <source>满足</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>未验算</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>控制验算：S/R 承载力比（地震组合乘γRE），μN 轴压比，ρ 全部纵筋配筋率，ρ1 一侧纵筋配筋率（min 最小，max 最大）</source>
        <translation>Governing check: S/R capacity ratio (times γRE in seismic combinations), μN axial ratio, ρ total reinforcement ratio, ρ1 one-side ratio (min least, max largest)</translation>
    </message>
    <message>
        <source>不满足</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>验算</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>条文</source>
        <translation>Clause</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>设计验算</source>
        <translation>Design checks</translation>
    </message>
    <message>
        <source>按 %1 与 %2 验算：抗震等级 %3，结构类型 %4，柱位置 %5（规则另有规定的除外）；名称中含 %6 的组合为地震组合。每个构件的每个荷载组合取其两端测站：P-M-M 承载力比按第6.2.3～6.2.5条计入二阶效应，地震组合乘以γRE；地震组合验算轴压比；截面验算纵筋配筋率。任一项不满足，构件即不满足。</source>
        <translation>Checked by %1 with %2: seismic grade %3, structure %4, column position %5 (unless a rule names its own); combinations whose names contain %6 are seismic. Each load combination of a member takes the member&apos;s two end stations: the P-M-M capacity ratio includes second-order effects by articles 6.2.3–6.2.5 and is multiplied by γRE in seismic combinations; seismic combinations are checked for the axial compression ratio; the section for its longitudinal reinforcement ratios. A member fails when any check fails.</translation>
    </message>
    <message>
        <source>所有构件均满足各项验算。</source>
        <translation>Every member passes every check.</translation>
    </message>
    <message>
        <source>按设计规范验算，不满足的构件 %1 个（见第 4 章）。</source>
        <translation>By the design code, %1 members fail (see chapter 4).</translation>
    </message>
    <message>
        <source>未指定截面的构件</source>
        <translation>Members without a section</translation>
    </message>
    <message>
        <source>各楼层各柱控制验算的利用率</source>
        <translation>Utilisation of the governing check of each story and column</translation>
    </message>
    <message>
        <source>A = %1 mm²，fc = %2 MPa，混凝土 %3，纵筋 fyk = %4 MPa，As = %5 mm²</source>
        <translation>A = %1 mm², fc = %2 MPa, concrete %3, bars fyk = %4 MPa, As = %5 mm²</translation>
    </message>
    <message>
        <source>强度等级未知</source>
        <translation>of unknown grade</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>，一侧 As1 = %1 mm²</source>
        <translation>, on one side As1 = %1 mm²</translation>
    </message>
    <message>
        <source>；绕 x 轴 %1；绕 y 轴 %2。</source>
        <translation>; about x %1; about y %2.</translation>
    </message>
    <message>
        <source>截面含型钢或钢管。</source>
        <translation>The section holds a steel shape or tube.</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>按 %1 与 %2 验算：抗震等级 %3，结构类型 %4，柱位置 %5；名称中含 %6 的组合为地震组合。</source>
        <translation>Checked by %1 with %2: seismic grade %3, structure %4, column position %5; combinations whose names contain %6 are seismic.</translation>
    </message>
    <message>
        <source>结论：%1。</source>
        <translation>Verdict: %1.</translation>
    </message>
    <message>
        <source>控制验算：%1（%2）。</source>
        <translation>Governing check: %1 (%2).</translation>
    </message>
    <message>
        <source>γRE、二阶效应</source>
        <translation>γRE, second-order effects</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
</TS>
