<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TForm1</name>
    <message>
        <source>截面输入</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>混凝土本构</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>钢材本构</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>PM曲线</source>
        <translation>P-M</translation>
    </message>
    <message>
        <source>MM曲线</source>
        <translation>Mx-My</translation>
    </message>
    <message>
        <source>弯矩曲率</source>
        <translation>M-φ</translation>
    </message>
    <message>
        <source>导入内力</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>PMM三维曲面</source>
        <translation>PMM surface</translation>
    </message>
    <message>
        <source>OpenSEES截面代码</source>
        <translation>OpenSees code</translation>
    </message>
    <message>
        <source>整楼验算</source>
        <translation>Building check</translation>
    </message>
    <message>
        <source>找不到帮助页面“%1”：它应在程序所在文件夹的 docs 文件夹中（安装后在 share/zelqor/manual 中）。</source>
        <translation>Help page &quot;%1&quot; not found: it should be in the docs folder beside the program (after installation, in share/zelqor/manual).</translation>
    </message>
    <message>
        <source>截面、材料或曲面设置在生成三维PMM曲面之后已修改：请先按“生成三维PMM曲面图”重新生成曲面，再做承载力验算。</source>
        <translation>The section, materials or surface settings changed after the 3D PMM surface was generated: press &quot;Generate 3D PMM surface&quot; to generate it again, then run the capacity check.</translation>
    </message>
    <message>
        <source>内力组合或放大倍数在生成三维PMM曲面之后已修改：请先按“生成三维PMM曲面图”重新生成曲面，再做承载力验算。</source>
        <translation>The force combinations or amplification factors changed after the 3D PMM surface was generated: press &quot;Generate 3D PMM surface&quot; to generate it again, then run the capacity check.</translation>
    </message>
    <message>
        <source>CSV文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Zelqor截面文件 (*.zsec)</source>
        <translation>Zelqor section files (*.zsec)</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>截面.zsec</source>
        <translation>section.zsec</translation>
    </message>
    <message>
        <source>保存截面</source>
        <translation>Save section</translation>
    </message>
    <message>
        <source>截面文件“%1”已损坏，无法打开：“%2”的值“%3”应为 0（不勾选）或 1（勾选）。</source>
        <translation>The section file &quot;%1&quot; is damaged and cannot be opened: the value &quot;%3&quot; of &quot;%2&quot; should be 0 (unticked) or 1 (ticked).</translation>
    </message>
    <message>
        <source>截面文件“%1”已损坏，无法打开：“%2”的选项序号“%3”应为 0 到 %4 的整数。</source>
        <translation>The section file &quot;%1&quot; is damaged and cannot be opened: the item number &quot;%3&quot; of &quot;%2&quot; should be a whole number from 0 to %4.</translation>
    </message>
    <message>
        <source>打开截面</source>
        <translation>Open section</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>截面文件“%1”已不存在（可能已移动或删除），已从最近打开的文件中去掉。</source>
        <translation>The section file &quot;%1&quot; no longer exists (it may have been moved or deleted); it was removed from the recent files.</translation>
    </message>
    <message>
        <source>分析报告</source>
        <translation>Analysis report</translation>
    </message>
    <message>
        <source>PDF文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>导入ETABS内力(CSV文件)</source>
        <translation>Import ETABS forces (CSV)</translation>
    </message>
    <message>
        <source>已导入 %1 个内力组合：%2</source>
        <translation>Imported %1 force combinations: %2</translation>
    </message>
    <message>
        <source>PM曲线搜索极限应变 %1；</source>
        <translation>P-M search limit strain %1; </translation>
    </message>
    <message>
        <source>MM曲线搜索极限应变 %1；</source>
        <translation>Mx-My search limit strain %1; </translation>
    </message>
    <message>
        <source>PM曲线搜索极限应变输入有误；</source>
        <translation>P-M search limit strain input is wrong; </translation>
    </message>
    <message>
        <source>MM曲线搜索极限应变输入有误；</source>
        <translation>Mx-My search limit strain input is wrong; </translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>截面类型(&amp;T)</source>
        <translation>Section &amp;type</translation>
    </message>
    <message>
        <source>材料本构(&amp;M)</source>
        <translation>&amp;Materials</translation>
    </message>
    <message>
        <source>截面分析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>PM曲线分析</source>
        <translation>P-M curve analysis</translation>
    </message>
    <message>
        <source>MM曲线分析</source>
        <translation>Mx-My curve analysis</translation>
    </message>
    <message>
        <source>弯矩曲率分析</source>
        <translation>Moment-curvature analysis</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>操作说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>软件最新资讯</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <source>关于OPENSEES代码使用</source>
        <translation>Using the OpenSees code</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>界面语言将在下次启动 Zelqor 时更改。现在重新启动 Zelqor 吗？</source>
        <translation>The language changes the next time Zelqor starts. Restart Zelqor now?</translation>
    </message>
    <message>
        <source>现在重新启动</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>稍后</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>打开示例</source>
        <translation>Open example</translation>
    </message>
    <message>
        <source>（没有找到示例文件）</source>
        <translation>(no example files found)</translation>
    </message>
    <message>
        <source>编制</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Orlend 博士</source>
        <translation>Dr. Orlend</translation>
    </message>
    <message>
        <source>X方向PM曲线(角度=0度)</source>
        <translation>P-M curve, X direction (angle = 0°)</translation>
    </message>
    <message>
        <source>Y方向PM曲线(角度=90度)</source>
        <translation>P-M curve, Y direction (angle = 90°)</translation>
    </message>
    <message>
        <source>截面图</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Mx-My曲线 (P = %1 kN)</source>
        <translation>Mx-My curve (P = %1 kN)</translation>
    </message>
    <message>
        <source>%1：本构曲线</source>
        <translation>%1: stress-strain curve</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>JPG图片 (*.jpg)</source>
        <translation>JPEG pictures (*.jpg)</translation>
    </message>
    <message>
        <source>%1：P = %2 kN，弯矩方向角 %3°，承载力状态（M = %4 kN·m）</source>
        <translation>%1: P = %2 kN, moment direction %3°, state at capacity (M = %4 kN·m)</translation>
    </message>
    <message>
        <source>MM曲线上的点</source>
        <translation>Point on the Mx-My curve</translation>
    </message>
    <message>
        <source>X方向PM曲线上的点</source>
        <translation>Point on the X-direction P-M curve</translation>
    </message>
    <message>
        <source>Y方向PM曲线上的点</source>
        <translation>Point on the Y-direction P-M curve</translation>
    </message>
    <message>
        <source>组合 %1 方向上</source>
        <translation>In the direction of combination %1</translation>
    </message>
    <message>
        <source>截面输入有误：%1

仍按输入框中的原样保存吗？打开这个文件时会再次说明这一错误，可以接着修改。</source>
        <translation>The section input is not valid: %1

Save the boxes as they are? Opening the file will say what is wrong again, and you can go on mending it.</translation>
    </message>
    <message>
        <source>按原样保存</source>
        <translation>Save as it is</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Do not save</translation>
    </message>
    <message>
        <source>截面文件“%1”中的输入有误：%2

仍然打开，在输入框中修改吗？</source>
        <translation>The input in the section file &quot;%1&quot; is not valid: %2

Open it anyway and mend it in the boxes?</translation>
    </message>
    <message>
        <source>打开并修改</source>
        <translation>Open to mend</translation>
    </message>
    <message>
        <source>不打开</source>
        <translation>Do not open</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>分析结果</source>
        <translation>Analysis results</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>关于软件</source>
        <translation>About</translation>
    </message>
    <message>
        <source>纤维法柱截面分析：PM曲线、MM曲线、PMM三维曲面</source>
        <translation>Fiber analysis of column sections: P-M curves, Mx-My curves, 3D PMM surface</translation>
    </message>
    <message>
        <source>编制：Orlend 博士</source>
        <translation>Author: Dr. Orlend</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>找不到说明页面。</source>
        <translation>The manual page was not found.</translation>
    </message>
    <message>
        <source>找不到示例文件。</source>
        <translation>The example files were not found.</translation>
    </message>
</context>
</TS>
